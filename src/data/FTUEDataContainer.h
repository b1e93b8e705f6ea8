#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/DataProblems.h"
#include "platform/Math.h"
#include "types/FTUEAnimationType.h"
#include "types/FTUEType.h"
#include "types/UiType.h"

namespace Management::FTUE {

// One step of the tutorial's table.
struct FTUEData {
    FTUEType ftueType = FTUEType::NONE;
    std::string message;  // the speech bubble; empty: no bubble
    FTUEAnimationType animationType = FTUEAnimationType::NONE;
    std::string customData;  // the step's instructions (hand, camera, taps)
    FTUEType nextFTUE = FTUEType::NONE;  // NONE: the chain waits for a game event
    // A step that works on a screen the scene may not have yet: without that screen the step
    // and the ones after it up to `skipTo` are passed over.
    UI::UiType requiresScreen = UI::UiType::NONE;
    FTUEType skipTo = FTUEType::NONE;

    FTUEType FTUETYpe() const { return ftueType; }
    const std::string& Message() const { return message; }
    FTUEAnimationType GetFTUEAnimationType() const { return animationType; }
    const std::string& CustomData() const { return customData; }
    FTUEType NextFTUE() const { return nextFTUE; }
};

// The actions a step runs when it starts and when it ends (names the manager knows, with an
// optional ":" argument: "FTUEEnableAdminCloseButton:false").
struct FTUEHandler {
    FTUEType ftueType = FTUEType::NONE;
    std::vector<std::string> startTutorialFuncCallback;
    std::vector<std::string> endTutorialFuncCallback;
    bool isEndFuncCalled = false;
    bool IsEndFuncCalled() const { return isEndFuncCalled; }
};

// The tutorial's designer data: the steps, the step handlers and the overlay's design resolution.
struct FTUEDataContainer {
    Engine::Vector2 BaseScreenResolution{1080, 1920};
    std::vector<FTUEData> ftueDataList;
    std::vector<FTUEHandler> ftueHandlers;

    const FTUEData* GetFTUE(FTUEType type) const;
    float WidthPos(float x, float screenWidth) const { return x / BaseScreenResolution.x * screenWidth; }
    float HeightPos(float y, float screenHeight) const {
        return y / BaseScreenResolution.y * screenHeight;
    }

    // The actions the handlers may name.
    static const std::vector<std::string>& KnownActions();

    // Reads the document; problems (unknown step names, unknown actions, bad fields) are added
    // to `problems` and the entry is left out. None when the document is not a table at all.
    static std::optional<FTUEDataContainer> Parse(const nlohmann::json& doc,
                                                  std::vector<std::string>* problems);
    static constexpr const char* AssetFileName = "tutorial_steps.json";
    // The same over the document's text, each problem reported against the file.
    static std::optional<FTUEDataContainer> FromJson(const std::string& text,
                                                     const Scriptable::DataProblems& problems = {});
    // Reads data/tutorial_steps.json; none (reported) when missing or malformed.
    static std::optional<FTUEDataContainer> LoadAsset(const std::string& assetsDir,
                                                      const Scriptable::DataProblems& problems = {});
};

}  // namespace Management::FTUE
