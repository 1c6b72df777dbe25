#pragma once
// One pile of cards, index 0 at the bottom. Besides the list it lays its cards out: tableau
// piles fan downwards with three step sizes that shrink until the pile fits above the bottom
// margin; other piles put every card on one point. Built from the template "Prefabs/Stack".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/res/sprite.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace core {

class Card;

class Stack : public engine::Behaviour {
 public:
  enum class SpacingDirection : int { NONE = 0, UP = 1, LEFT = 2, RIGHT = 3, DOWN = 4 };
  enum class ShadowStyle : int { NONE = 0, BOTTOM = 1, ALL = 2 };

  static constexpr const char* TEMPLATE = "Prefabs/Stack";
  static constexpr const char* NAME_PATTERN = "UIStack[{0}]";

  // fan defaults, set by the board layout before every relayout
  static constexpr float DEFAULT_SPACING_PORTRAIT = 35.f;
  static constexpr float DEFAULT_SPACING_LANDSCAPE = 45.f;
  static constexpr float DEFAULT_FACE_DOWN_SPACING = 12.f;
  static inline float defaultSpacing = DEFAULT_SPACING_PORTRAIT;
  static inline float defaultFaceDownSpacing = DEFAULT_FACE_DOWN_SPACING;

  // compression: each step shrinks by its amount down to its floor
  static constexpr float FACE_DOWN_SPACING_STEP = 4.f;
  static constexpr float FACE_DOWN_SPACING_MIN = 4.f;
  static constexpr float UNORDERED_SPACING_STEP = 5.f;
  static constexpr float UNORDERED_SPACING_MIN = 5.f;
  static constexpr float SPACING_STEP = 5.f;
  static constexpr float SPACING_MIN = 10.f;
  // bottom margin of the longest fan
  static constexpr float SPACING_MAX_MARGIN_LANDSCAPE = 80.f;
  static constexpr float SPACING_MAX_MARGIN_PORTRAIT = 230.f;
  static constexpr float REFERENCE_HALF = 0.5f;
  // z of fanned cards above the bottom one
  static constexpr float FAN_CARD_Z = 1.f;
  static constexpr float HINT_Z = 1.f;

  // ---- creation -----------------------------------------------------------------------
  static Stack* Create(engine::Node* parent);
  static void RegisterTemplate();

  // ---- the pile -----------------------------------------------------------------------
  void AddCard(Card* card);
  void AddCardWithAnim(Card* card, std::function<void()> onDone, double duration);
  void RemoveCard(Card* card);
  void Reset();
  int GetSize() const { return int(cards.size()); }
  bool IsEmpty() const { return cards.empty(); }
  Card* GetTopCard() const { return cards.empty() ? nullptr : cards.back(); }
  Card* GetCard(int i) const { return i >= 0 && i < GetSize() ? cards[size_t(i)] : nullptr; }
  Card* GetCardFromTop(int i) const { return GetCard(GetSize() - 1 - i); }
  int GetIndexOfCard(const Card* card) const;
  int GetFirstUpCardPos() const;
  int GetOrderedRunStart() const;
  int GetOrderedCardSize() const;
  bool IsStackCardMoving() const;
  void FlipTopCardUp();
  std::vector<int> GetSaveData() const;
  void Load(const std::vector<int>& ids);

  // ---- empty-slot picture -----------------------------------------------------------------
  void SetBgImage(engine::SpritePtr picture);
  void SetBgImageScale(float x, float y, float z);
  void SetBgImageActive(bool on);

  // ---- fan layout -----------------------------------------------------------------------
  void ApplyDefaultSpacing();
  void SetSpacingDirection(SpacingDirection direction);
  void SetSpacingMax(bool isLandscape);
  void UpdateSpacing(bool withImmovable);
  void UpdateCardMoveableState();
  void UpdateShadows();
  float GetFanLength(float runStep, float unorderedStep, float faceDownStep) const;
  float GetTopCardDepth() const;
  void CompressSpacing();
  engine::Vec3 GetHintCardPosition() const;

  // ---- accessors --------------------------------------------------------------------------
  int Id() const { return id_; }
  void SetId(int id);
  float GetSpacing() const { return spacing; }
  SpacingDirection GetSpacingDirection() const { return spacingDirection; }
  ShadowStyle GetShadowStyle() const { return shadowStyle; }

  // state
  std::vector<Card*> cards;
  engine::Image* bgImage = nullptr;     // template
  engine::Node* cardsRoot = nullptr;    // template
  float spacing = DEFAULT_SPACING_PORTRAIT;
  float unorderedSpacing = DEFAULT_SPACING_PORTRAIT;
  float faceDownSpacing = DEFAULT_FACE_DOWN_SPACING;
  float spacingMax = 0.f;
  SpacingDirection spacingDirection = SpacingDirection::NONE;
  ShadowStyle shadowStyle = ShadowStyle::NONE;

 private:
  void ApplyFaceRule(Card* card) const;
  // the step into card i (i >= 1) with the given steps and run start
  float StepBefore(int i, int runStart, float runStep, float unorderedStep, float faceDownStep) const;
  // the summed steps into cards 1..count-1
  float SumOfSteps(int runStart, float runStep, float unorderedStep, float faceDownStep) const;

  int id_ = -1;
};

}  // namespace core
