#pragma once

#include "engine/text/TextSettings.h"
#include "engine/ui/graphics/Graphic.h"

namespace Orvane {

/// A text in its object's rectangle, drawn at the screen's own resolution. It takes no touches unless told to.
class Label : public Graphic, public ILayoutElement {
public:
    Label() { TakesTouches = false; }
    static void Describe(TypeBuilder<Label>& rType);

    /// A class that overrides this calls MarkShapeDirty when its answer changes.
    virtual std::string Text() const { return mText; }
    void SetText(std::string rText) { AssignForShape(mText, std::move(rText)); }

    /// How it sets its text, in its present colour.
    TextSettings Settings() const;

    /// Reads and writes one of the settings: `label->Set<&TextSettings::Size>(32)`.
    template <auto Setting>
    auto Get() const {
        return mSettings.*Setting;
    }

    template <auto Setting>
    void Set(std::remove_reference_t<decltype(std::declval<TextSettings&>().*Setting)> rValue) {
        AssignForShape(mSettings.*Setting, std::move(rValue));
    }

    /// Unwrapped, and wrapped at its present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    LayoutSize Measure(Axis nAxis) const override;
    /// Where the next letter would go, in its object's space.
    Rect Caret();

    void Draw(DrawList& rList, const DrawState& rState) override;

private:
    void FillMesh(Mesh& rMesh) override;
    Ptr<Texture> MeshTexture() const override { return mGlyphs; }
    bool SnapsToPixels() const override { return true; }

    std::string mText;
    TextSettings mSettings;
    float mPixelsPerUnit = 1;
    Ptr<Texture> mGlyphs;
    Rect mCaret;
};

} // namespace Orvane
