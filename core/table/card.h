#pragma once
// One visual card of the two decks: identity (id, suit, rank), face style, face up or down,
// the stack that holds it, its animation state, and where it came from while picked up.
// Built from the template "Prefabs/Card" (RegisterCardTemplate), which fills the view fields.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/res/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/weak.h"

namespace engine {
class Animation;
class Image;
class Node;
}  // namespace engine

namespace core {

class Stack;
class UICardAnimCallback;

class Card : public engine::Behaviour {
 public:
  enum class State : int { Idle = 0, Moving = 1, Flip = 2, Shake = 3, Drag = 4, Click = 5 };

  // The plain record the game logic and the saved game hand around.
  struct Data {
    int id = 0;
    int color = 0;
    int rank = 0;
    std::string ToString() const;
    bool operator==(const Data&) const = default;
  };

  // suits 1..4: Clubs, Hearts, Spades, Diamonds
  static constexpr int SUIT_MIN = 1;
  static constexpr int SUIT_MAX = 4;

  // save codes
  static constexpr int saveFaceDown = 0;
  static constexpr int saveFaceUp = 1;
  static constexpr int saveHidden = 2;

  static constexpr const char* TEMPLATE = "Prefabs/Card";
  static constexpr const char* cardColorPattern = "card_s{0}_{1}_{2}";
  static constexpr const char* SHOW_CLIP = "AM_Card_Show";
  static constexpr const char* SHAKE_CLIP = "AM_Card_Shake";
  static constexpr float SHOW_CLIP_LENGTH = 0.2f;
  static constexpr float SHAKE_CLIP_LENGTH = 0.3f;
  static constexpr float SHAKE_OFFSET = 8.f;
  static constexpr double RETURN_DURATION = 0.3;

  // the on-screen card size, set by CardGame::SetCardSize
  static inline int width = 180;
  static inline int height = 267;
  static inline float scale = 1.f;

  // ---- creation -----------------------------------------------------------------------
  // An instance of "Prefabs/Card" under parent, local position zero and scale one.
  static Card* Create(engine::Node* parent);
  static void RegisterTemplate();

  // ---- identity and face -----------------------------------------------------------------
  void Set(int id, int rank, int color, int style);
  void SetStyle(int style);
  void SetColor(int color);
  void SetCardBackStyle(engine::SpritePtr picture);
  void SetCardImage();  // refreshes the face picture from style, suit and rank
  void SetFace(bool up, bool animate);
  void FlipUp(bool animate) { SetFace(true, animate); }
  void FlipDown(bool animate) { SetFace(false, animate); }
  // Turns over with scoring and history: up with the flip animation, or back down.
  void FlipWithAnim();
  static std::optional<std::string_view> GetSuitName(int suit);

  // ---- animation ------------------------------------------------------------------------
  void Shake();
  void StopShake();
  void Reset();  // the animated child back to position zero, scale one
  void SetState(State s) { state_ = s; }
  State GetState() const { return state_; }
  bool IsIdel() const { return state_ == State::Idle; }

  // ---- placement ------------------------------------------------------------------------
  void SetPosition(float x, float y, float z);
  void SetParent(engine::Node* parent, bool resetPosition);
  void MoveToPosition(float x, float y, float z, std::function<void()> onDone, double duration);
  void SaveOldPosition();
  void ReturnToOldPosition();
  engine::Node* OldParent() const { return oldParent_.Get(); }
  engine::Vec3 OldPosition() const { return oldPosition_; }

  // ---- stack membership -------------------------------------------------------------------
  void RemoveFromCurrentStack();
  int GetStackId() const;
  int GetIndexOnStack() const;
  // May this card be put onto the stack?
  bool Test(const Stack* stack) const;

  // ---- records ----------------------------------------------------------------------------
  Data GetData() const { return {id_, color_, rank_}; }
  int GetSaveState() const;
  void Load(int code);
  std::string ToString() const;

  // ---- positions ------------------------------------------------------------------------
  engine::Vec3 GetScreenPosition() const;
  engine::Vec3 GetHintPosition() const;

  // ---- overlays -------------------------------------------------------------------------
  void SetCardImmovableState(bool on);
  void SetShadowActive(bool on);
  // Whether pointer presses find this card; pictures of cards (hint ghosts, previews) take none.
  void SetRaycastTarget(bool on);

  // ---- getters ----------------------------------------------------------------------------
  int Id() const { return id_; }
  int Color() const { return color_; }
  int Rank() const { return rank_; }
  int Style() const { return style_; }
  bool IsUp() const { return isUp_; }
  Stack* GetStack() const { return stack_; }
  UICardAnimCallback* GetAnimCallback() const { return animCallback; }
  engine::Animation* GetAnimation() const { return cardAnimation; }

  // view fields, filled by the template
  engine::Image* cardFrontImage = nullptr;
  engine::Image* cardBackImage = nullptr;
  engine::Node* shadow = nullptr;
  engine::Animation* cardAnimation = nullptr;
  UICardAnimCallback* animCallback = nullptr;
  engine::Node* cardImmovable = nullptr;

  void Awake() override;

 private:
  friend class Stack;
  void OnShakeEnd() { state_ = State::Idle; }
  void OnFlipEnd() { state_ = State::Idle; }

  int id_ = 0;
  int color_ = 1;
  int rank_ = 1;
  int style_ = 0;
  bool isUp_ = false;
  Stack* stack_ = nullptr;
  State state_ = State::Idle;
  engine::Weak<engine::Node> oldParent_;
  engine::Vec3 oldPosition_;
  int flights_ = 0;  // position tweens still running; the card is idle again after the last
};

}  // namespace core
