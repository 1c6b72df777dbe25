#include "services/analytics/json_lines_writer.h"

namespace services {
JsonLinesWriter::JsonLinesWriter(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}
JsonLinesWriter::~JsonLinesWriter() = default;
void JsonLinesWriter::Write(const AnalyticsRecord&) {}
void JsonLinesWriter::Flush() {}
std::filesystem::path JsonLinesWriter::FileOf(const std::string& service) const {
  return folder_ / FOLDER / (service + EXTENSION);
}
void JsonLinesWriter::Run() {}
void JsonLinesWriter::Append(const AnalyticsRecord&) {}
}  // namespace services
