/*
 * Takes a picture from its name to the screen. SetSpriteName stores the name, Apply stops the
 * running request and starts Load, and Load hands the result to the derived class. Before waking,
 * a name is only stored; OnWake takes the graphic first and loads only if the written name differs
 * from what it shows.
 */
#include "ui/widgets/PictureReplace.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Wait.h"

namespace Orvane::UI {

void PictureReplace::Describe(TypeBuilder<PictureReplace>& rType) {
    rType.Property("SpriteName", &PictureReplace::SpriteName, &PictureReplace::SetSpriteName, Transient{});
}

void PictureReplace::SetSpriteName(std::string rSpriteName) {
    // Set before the comparison, so that even a write that changes nothing keeps OnWake from
    // taking over the graphic's own name.
    mIsNameWritten = true;
    if (rSpriteName == mSpriteName)
        return;
    if (UnloadsOnChange())
        UnloadSprite();
    mSpriteName = std::move(rSpriteName);
    if (IsAwake())
        Apply();
}

void PictureReplace::Stop() {
    if (const Ptr<LoadRequest> request = std::exchange(mLoadRequest, nullptr))
        request->Stop();
}

void PictureReplace::UnloadSprite() {
    if (!mLoadedName.empty())
        UIAtlasManager::Instance().UnloadSprite(std::exchange(mLoadedName, ""));
}

void PictureReplace::OnWake() {
    std::string shown = TakeGraphic();
    if (!mIsNameWritten)
        mSpriteName = std::move(shown);
    else if (mSpriteName != shown)
        Apply();
}

void PictureReplace::Apply() {
    Stop();
    if (mSpriteName.empty())
        return ShowNothing();
    mLoadRequest = std::make_shared<LoadRequest>(mSpriteName);
    mLoadRequest->Start(Load(mLoadRequest));
}

Routine PictureReplace::Load(Ptr<LoadRequest> rRequest) {
    // The reference stays valid across the wait because the coroutine holds the request, even
    // after a newer one has replaced it in mLoadRequest.
    const std::string& name = rRequest->mSpriteName;
    Ptr<UIAtlasManager::SpriteRequest> loaded;
    if (const UIAtlasManager::Loading loading = UIAtlasManager::Instance().LoadSprite(name)) {
        // Noted before the wait, so UnloadSprite can give the reference back even if the load is
        // stopped halfway.
        mLoadedName = name;
        loaded = co_await loading;
    } else {
        co_await Wait::NextFrame();
    }
    if (!loaded || !Show(*loaded)) {
        Log::Error("not find sprite: {0}", name);
        ShowMissing();
    }
    rRequest->SetResult();
}

} // namespace Orvane::UI
