// The card's template "Prefabs/Card" and its two clips.
//
//   Card              the Card component; card-sized rectangle
//     Shadow          soft drop shadow, a margin larger than the card
//     Anim            the animated child: Animation + UICardAnimCallback
//       Front         face picture
//       Back          back picture
//       Immovable     darkening overlay for face-up cards that cannot be picked up
#include <array>
#include <memory>

#include "core/res/res_manager.h"
#include "core/table/card.h"
#include "core/table/table_data.h"
#include "core/table/ui_card_anim_callback.h"
#include "engine/anim/clip.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"

namespace core {
namespace {

constexpr const char* DEFAULT_BACK = "Card-Back-BG-01";
constexpr const char* SHADOW_PICTURE = "card_shadow";
constexpr const char* IMMOVABLE_PICTURE = "card_immovable";
constexpr float SHADOW_MARGIN = 14.f;
// The shake swings right and left, dying away, at even steps over the clip.
constexpr std::array<float, 7> SHAKE_SWING{0.f, 1.f, -1.f, 0.75f, -0.75f, 0.375f, 0.f};
constexpr float HALF = 0.5f;

std::shared_ptr<const engine::AnimationClip> ShowClip() {
  static const auto clip = [] {
    auto c = std::make_shared<engine::AnimationClip>(Card::SHOW_CLIP);
    const float mid = Card::SHOW_CLIP_LENGTH * HALF;
    c->Scale("", {{0.f, {1, 1, 1}}, {mid, {0, 1, 1}}, {Card::SHOW_CLIP_LENGTH, {1, 1, 1}}});
    // The back shows until the card stands edge-on, then the face.
    c->Active("Back", {{0.f, true}, {mid, false}});
    c->Active("Front", {{0.f, false}, {mid, true}});
    return c;
  }();
  return clip;
}

std::shared_ptr<const engine::AnimationClip> ShakeClip() {
  static const auto clip = [] {
    auto c = std::make_shared<engine::AnimationClip>(Card::SHAKE_CLIP);
    std::vector<std::pair<float, engine::Vec3>> keys;
    const float step = Card::SHAKE_CLIP_LENGTH / float(SHAKE_SWING.size() - 1);
    for (size_t i = 0; i < SHAKE_SWING.size(); ++i)
      keys.push_back({step * float(i), {SHAKE_SWING[i] * Card::SHAKE_OFFSET, 0, 0}});
    c->Position("", std::move(keys));
    return c;
  }();
  return clip;
}

engine::Image* Picture(engine::Node* parent, const char* name, engine::SpritePtr sprite, bool raycast) {
  engine::Node* n = parent->AddChild(name);
  n->StretchToParent();
  auto* img = n->AddComponent<engine::Image>();
  img->SetSprite(std::move(sprite));
  img->raycastTarget = raycast;
  return img;
}

void BuildCard(engine::Node& root) {
  const engine::Vec2 size{float(TableData::CARD_WIDTH), float(TableData::CARD_HEIGHT)};
  root.SetSizeDelta(size);

  engine::Node* shadow = root.AddChild("Shadow");
  shadow->SetSizeDelta({size.x + 2 * SHADOW_MARGIN, size.y + 2 * SHADOW_MARGIN});
  auto* shadowImage = shadow->AddComponent<engine::Image>();
  shadowImage->SetSprite(ResManager::LoadCardBackSprite(SHADOW_PICTURE));
  shadowImage->SetType(engine::Image::Type::Sliced);
  shadowImage->raycastTarget = false;
  shadow->SetActive(false);

  engine::Node* anim = root.AddChild("Anim");
  anim->SetSizeDelta(size);
  engine::Image* front = Picture(anim, "Front", nullptr, true);
  engine::Image* back = Picture(anim, "Back", ResManager::LoadCardBackSprite(DEFAULT_BACK), true);
  engine::Image* immovable = Picture(anim, "Immovable", ResManager::LoadCardBackSprite(IMMOVABLE_PICTURE), false);
  immovable->node().SetActive(false);
  front->node().SetActive(false);

  auto* animation = anim->AddComponent<engine::Animation>();
  animation->AddClip(ShowClip());
  animation->AddClip(ShakeClip());
  auto* callback = anim->AddComponent<UICardAnimCallback>();
  animation->SetEndCallback([callback](const std::string& clip) {
    if (clip == Card::SHOW_CLIP) callback->OnFlipStop();
    if (clip == Card::SHAKE_CLIP) callback->OnShakeStop();
  });

  auto* card = root.AddComponent<Card>();
  card->cardFrontImage = front;
  card->cardBackImage = back;
  card->shadow = shadow;
  card->cardAnimation = animation;
  card->animCallback = callback;
  card->cardImmovable = &immovable->node();
}

}  // namespace

void Card::RegisterTemplate() { engine::Templates::Instance().Register(TEMPLATE, BuildCard); }

}  // namespace core
