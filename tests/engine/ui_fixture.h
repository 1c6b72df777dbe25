#pragma once
// A 400 x 800 screen with one canvas at scale 1 (canvas units are pixels) and an event
// system; nodes are placed by their lower-left corner in screen pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/screen/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace uitest {

constexpr int SCREEN_W = 400;
constexpr int SCREEN_H = 800;

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    engine::Screen::ResetInstance();
    engine::Screen::Instance().SetSize(SCREEN_W, SCREEN_H);
    canvasNode = scene.CreateNode("Canvas");
    canvas = canvasNode->AddComponent<engine::Canvas>();
  }
  ~UiFixture() override { engine::Screen::ResetInstance(); }

  // A node at (x, y, w, h) in screen pixels under `parent` (the canvas by default).
  engine::Node* Box(const std::string& name, float x, float y, float w, float h, engine::Node* parent = nullptr,
                    bool image = true) {
    engine::Node* p = parent ? parent : canvasNode;
    engine::Node* n = scene.CreateNode(name, p);
    n->SetAnchors({0, 0}, {0, 0});
    n->SetPivot({0, 0});
    const engine::Rect pr = p->worldRect();
    n->SetAnchoredPosition({x - pr.x, y - pr.y});
    n->SetSizeDelta({w, h});
    if (image) n->AddComponent<engine::Image>();
    return n;
  }

  // Input in screen pixels (lower-left origin), turned into window pixels as a backend would.
  engine::Vec2 Win(float x, float y) const { return {x, float(SCREEN_H) - y}; }
  void Down(float x, float y) { events.QueuePointerDown(Win(x, y)); }
  void Move(float x, float y) { events.QueuePointerMove(Win(x, y)); }
  void Up(float x, float y) { events.QueuePointerUp(Win(x, y)); }
  void Tap(float x, float y) {
    Down(x, y);
    Up(x, y);
    Frame();
  }
  void Frame() { scene.Step(1.0 / 60.0); }

  engine::Scene scene;
  engine::EventSystem events{scene};
  engine::Node* canvasNode = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
