#pragma once

#include "framework/assets/ABLoadEntry.h"
#include "tests/support/TestCanvas.h"
#include "ui/view/ViewManager.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Orvane::Testing {

/// A copy of tests/content/views, with the game's own pieces, in which the test's controllers can be named.
std::filesystem::path CopyViewSources();
/// Packs that copy and makes it the test's content.
void PackViewSources();

/// The interface framework as a launch leaves it, on the current content.
class UIWorld {
public:
    UIWorld();

    static Ptr<Game::View> Open(const std::string& rName, Game::View::State nState = Game::View::State::Popup);
    static Framework::ABLoadEntry& BundleEntry(const std::string& rBundle);

    TestCanvas Canvas;
    /// "opened Name" and "closed Name", as the bus reported them.
    std::vector<std::string> Events;
};

/// The text of the label on an object.
std::string TextOf(const Handle<SceneObject>& rObject);

/// A world on the packed test views.
class UIFixture : public testing::Test {
protected:
    void SetUp() override;

    std::optional<UIWorld> mWorld;
};

} // namespace Orvane::Testing
