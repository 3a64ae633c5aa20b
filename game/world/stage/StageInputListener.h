#pragma once

#include "core/TSceneSingleton.h"
#include "core/pool/GameObjectPool.h"
#include "game/world/stage/SICallback.h"

#include <functional>
#include <optional>
#include <vector>

namespace Orvane {
class Camera;
class Image;
class RectTransform;
} // namespace Orvane

namespace Game {

/// A sprite that answers touches.
struct SIListenerObject {
    Handle<SpriteRenderer> Sprite;
    /// The size of its touch area, in sizes of its picture.
    float Scale = 1;
    std::vector<SICallback> Listener;
};

/// Hands the first finger's presses, drags and clicks to the registered sprite that it sees: of those whose touch area
/// it is in, one whose picture is solid under it, drawn on top. A touch that begins on the interface, or on nothing,
/// never reaches a sprite.
class StageInputListener : public TSceneSingleton<StageInputListener> {
public:
    static void Describe(TypeBuilder<StageInputListener>& rType);

    /// A sprite that is registered already keeps its scale. This takes back an Unregister that is still waiting.
    void Register(const Handle<SpriteRenderer>& rSprite, const SICallback& rCallback, float fScale = 1);
    /// Takes effect at the end of the listener's next frame, so a callback may call it.
    void Unregister(const Handle<SpriteRenderer>& rSprite, const SICallback& rCallback);
    /// If that sprite is being pressed, the rest of the touch reaches nobody.
    void EndPress(const Handle<SpriteRenderer>& rSprite);
    /// Lets a picture of the interface that lets touches through, such as a cat's speech bubble, stand for a sprite
    /// while it is shown: a touch that begins on it presses that sprite, or nothing when that sprite answers no touch,
    /// never one behind it. Covering an area again changes its sprite.
    void Cover(const Handle<RectTransform>& rArea, const Handle<SpriteRenderer>& rSprite);
    void Uncover(const Handle<RectTransform>& rArea);

    /// The sprite, if any, whose tag is drawn at a point of the stage over every sprite, such as a cat's level badge.
    /// A touch that begins on a tag presses its sprite, never one under the tag.
    std::function<Handle<SpriteRenderer>(Vec2 rPlace)> TagOwnerAt;

    Handle<Camera> StageCamera;
    /// The hit test adds up positions as far as this object.
    Handle<SceneObject> Root;
    /// When set, the finger and the touch areas are shown in copies of it, under the listener. To see them, put the
    /// listener on a canvas of the stage's camera.
    Handle<Image> DebugTemplate;

    /// The sprite being pressed.
    Ptr<SIListenerObject> DragObject;
    float DragStartTime = 0;
    Vec3 DragOffset{0};
    /// Where the press began, and where its last movement went, in screen pixels.
    Vec2 DragLastPosition{0};
    Vec2 LastPosition{0};
    bool Dragged = false;
    /// Whether a finger was down in the previous frame.
    bool IsClicked = false;
    std::vector<Ptr<SIListenerObject>> Listeners;
    /// The sprites under the finger, the one to press first.
    std::vector<Ptr<SIListenerObject>> Selectors;

private:
    struct Covering {
        Handle<RectTransform> Area;
        Handle<SpriteRenderer> Sprite;
    };

    struct Removal {
        Handle<SpriteRenderer> Sprite;
        SICallback Callback;

        bool operator==(const Removal&) const = default;
    };

    void OnWake() override;
    void OnFrame() override;

    void OnTouchHeld(Vec2 rPosition);
    void StartPress(Vec2 rPosition);
    void FinishPress();
    void Report(SIType nType, Vec2 rPosition) const;
    void ApplyRemovals();
    Ptr<SIListenerObject> EntryOf(const Handle<SpriteRenderer>& rSprite) const;

    void SelectAt(Vec2 rPosition);
    /// What a covering or a tag at that point stands for, the covering made last if several are; none when nothing
    /// stands for a sprite there.
    std::optional<Handle<SpriteRenderer>> StandInAt(Vec2 rPosition, Vec3 rHit) const;
    Rect TouchArea(const SpriteRenderer& rSprite, float fScale) const;
    bool CheckBounds(const SpriteRenderer& rSprite, Vec2 rHit, float fScale) const;
    Vec3 CalceTrasnform(const SceneObject& rObject, Vec3& rScale) const;

    void ShowDebugArea(Vec3 rCenter, Vec2 rSize, Color rColor);
    void HideDebugAreas();

    std::vector<Covering> mCoverings;
    std::vector<Removal> Removes;
    std::optional<GameObjectPool> DebugPool;
    std::vector<Handle<SceneObject>> DebugObjects;
};

} // namespace Game
