#pragma once

#include "engine/scene/Component.h"
#include "ui/atlas/UIAtlasManager.h"

namespace Orvane::UI {

/// Base of the widgets that show the picture of a bound name. The name written last wins, and one written before the
/// widget has woken is loaded when it does.
class PictureReplace : public Component {
public:
    struct LoadRequest : Core::AsyncRequest<LoadRequest> {
        explicit LoadRequest(std::string rSpriteName) : mSpriteName(std::move(rSpriteName)) {}

        std::string mSpriteName;
    };

    static void Describe(TypeBuilder<PictureReplace>& rType);

    const std::string& SpriteName() const { return mSpriteName; }
    void SetSpriteName(std::string rSpriteName);

    /// Ends the running load, which then changes nothing.
    void Stop();
    /// Gives back the bundle reference that its latest load took, once.
    void UnloadSprite();

protected:
    /// Finds or adds its graphic, and gives the name of the picture that it shows.
    virtual std::string TakeGraphic() = 0;
    virtual bool UnloadsOnChange() const = 0;
    /// Gives false when the request holds no picture of its kind.
    virtual bool Show(const UIAtlasManager::SpriteRequest& rLoaded) = 0;
    virtual void ShowNothing() = 0;
    virtual void ShowMissing() = 0;

private:
    void OnWake() override;
    void OnDestroy() override { Stop(); }

    void Apply();
    Routine Load(Ptr<LoadRequest> rRequest);

    std::string mSpriteName;
    bool mIsNameWritten = false;
    /// The name for which it holds a bundle reference.
    std::string mLoadedName;
    Ptr<LoadRequest> mLoadRequest;
};

} // namespace Orvane::UI
