/*
 * Lets widget tests describe a scene as JSON and then measure and press it without a window. The
 * static helpers make components, Obj() nests them into objects, and Build() instantiates the tree
 * in the fixture's scene. RectOf() and CenterOf() lay the UI out first, so their positions can go
 * straight to Tap(). Pointer state, tweens and screen size are global, so they are reset before
 * and after each test.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Paths.h"
#include "platform/SceneLoader.h"
#include "platform/Tween.h"
#include "platform/UIEventSystem.h"
#include "platform/UILayout.h"
#include "platform/UIRect.h"
#include "platform/UIScreen.h"
#include "view/ui/UiComponents.h"

// A fresh world with the widget types registered and a 1280x720 screen.
class WidgetTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Management::UI::RegisterUiComponents();
        // Templates (popups, effects) come from the source tree's assets.
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        // Cleared after the assets folder is set, so no template cached earlier is used.
        Engine::SceneLoader::ClearPrefabCache();
        Engine::UIScreen::SetSize(1280, 720);
        Engine::UIEventSystem::Get().Reset();
        Engine::Tween::KillAll();
    }
    void TearDown() override {
        Engine::UIEventSystem::Get().Reset();
        Engine::Tween::KillAll();
        Engine::UIScreen::SetSize(1280, 720);
        // The base teardown runs last, after the pointer and tween state has been dropped.
        EngineTest::TearDown();
    }

    Engine::GameObject* Build(const nlohmann::json& doc, Engine::GameObject* parent = nullptr) {
        return Engine::SceneLoader::Instantiate(doc, parent, scene);
    }
    // The object's rectangle in the current layout.
    Engine::UIRectF RectOf(Engine::GameObject* go) {
        // Lays out everything on each call, so changes made since the last frame are included. The
        // object must have a UIRect.
        Engine::UILayout::Build(Engine::UIScreen::Width(), Engine::UIScreen::Height());
        return go->GetComponent<Engine::UIRect>()->computed;
    }
    Engine::Vector2 CenterOf(Engine::GameObject* go) { return RectOf(go).Center(); }
    void Tap(Engine::Vector2 p) {
        // Press and release at one point with no frame between them, both as pointer 0.
        Engine::UIEventSystem::Get().PointerDown(0, p);
        Engine::UIEventSystem::Get().PointerUp(0, p);
    }

    static nlohmann::json Rect(float ax0, float ay0, float ax1, float ay1, float ox0 = 0,
                               float oy0 = 0, float ox1 = 0, float oy1 = 0) {
        return {{"type", "UIRect"},
                {"anchorMin", {ax0, ay0}},
                {"anchorMax", {ax1, ay1}},
                {"offsetMin", {ox0, oy0}},
                {"offsetMax", {ox1, oy1}}};
    }
    // One object of a scene document; components and children as arrays.
    static nlohmann::json Obj(const std::string& name, nlohmann::json comps,
                              nlohmann::json children = nlohmann::json::array()) {
        nlohmann::json o = {{"name", name}, {"components", std::move(comps)}};
        // An object without children gets no "children" key at all.
        if (!children.empty()) o["children"] = std::move(children);
        return o;
    }
    static nlohmann::json Comp(const std::string& type,
                               nlohmann::json fields = nlohmann::json::object()) {
        // Written last, so it replaces any "type" already among the fields.
        fields["type"] = type;
        return fields;
    }
    static nlohmann::json Canvas(int order = 0) {
        return {{"type", "UICanvas"}, {"sortOrder", order}};
    }
    static nlohmann::json Image(bool raycast = true) {
        return {{"type", "UIImage"}, {"raycastTarget", raycast}};
    }
};
