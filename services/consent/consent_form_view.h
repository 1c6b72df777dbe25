#pragma once
// The consent form in the window: a first page with "Consent" and "Manage options", and a
// page with one switch per purpose and "Confirm choices". Either way ends with the answer:
// one "1"/"0" per purpose. Its texts are in the player's language (ServiceTexts); the English
// ones below stand in where the table has none.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace engine {
class Node;
class Scene;
class Text;
}  // namespace engine

namespace services {

class ConsentFormView : public engine::Behaviour {
 public:
  static constexpr std::array<std::string_view, 3> PURPOSES = {
      "Store and/or access information on a device", "Use limited data to select advertising",
      "Create profiles for personalised advertising"};
  static constexpr std::string_view TITLE = "Your privacy choices";
  static constexpr std::string_view BODY =
      "This game and its partners would like to store and read information on your device and use it "
      "to show you personalised ads. You can change your mind at any time in the options.";
  static constexpr std::string_view CONSENT = "Consent";
  static constexpr std::string_view MANAGE = "Manage options";
  static constexpr std::string_view CONFIRM = "Confirm choices";
  static constexpr float MARGIN = 40.f;
  static constexpr float BUTTON_HEIGHT = 96.f;
  static constexpr float ROW_HEIGHT = 110.f;

  // Builds the form under a root of its own named `name`; `answered` gets the purposes text.
  static ConsentFormView* Build(engine::Scene& scene, std::string_view name,
                                std::function<void(const std::string&)> answered);

  // what the buttons do
  void Consent();
  void Manage();
  void TogglePurpose(size_t index);
  void Confirm();
  const std::string& choices() const { return choices_; }

 private:
  void Answer(const std::string& purposes);
  void RefreshPurpose(size_t index);

  std::function<void(const std::string&)> answered_;
  std::string choices_ = std::string(PURPOSES.size(), '0');
  engine::Weak<engine::Node> mainPage_;
  engine::Weak<engine::Node> managePage_;
  std::array<engine::Weak<engine::Text>, PURPOSES.size()> purposeLabels_;
  std::array<std::string, PURPOSES.size()> purposeTexts_;
  bool done_ = false;
};

}  // namespace services
