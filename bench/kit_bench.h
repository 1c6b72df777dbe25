#pragma once
// A kit run for the kit benchmarks: stored settings in a fresh data folder, the shipped
// assets, a scene, and the kit log masked as the shipped kit settings ask.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/singletons.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/res/resources.h"
#include "engine/scene/scene.h"
#include "kit/util/pell_log.h"
#include "kit/util/pell_sdk_settings.h"

namespace kitbench {

class KitRun {
 public:
  KitRun() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "spider_kitbench_XXXXXX").string();
    if (mkdtemp(tmpl.data())) dir_ = tmpl;
    engine::Log::SetStderr(false);
    engine::Resources::Instance().SetRoot(SPIDER_ASSETS_DIR);
    engine::Prefs::Instance().Open(dir_);
    scene_ = std::make_unique<engine::Scene>();
    scene_->MakeCurrent();
    if (const kit::PellSdkSettings* s = kit::PellSdkSettings::Instance()) {
      int mask = kit::PellLog::Enable_None;
      if (s->isDebugLogEnable) mask |= kit::PellLog::Enable_Debug;
      if (s->isInfoLogEnable) mask |= kit::PellLog::Enable_Info;
      if (s->isWarringLogEnable) mask |= kit::PellLog::Enable_Warning;
      if (s->isExceptionLogEnable) mask |= kit::PellLog::Enable_Error;
      kit::PellLog::SetLogType(mask);
    }
  }
  ~KitRun() {
    scene_.reset();
    engine::Singletons::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  engine::Scene& scene() { return *scene_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::Scene> scene_;
};

}  // namespace kitbench
