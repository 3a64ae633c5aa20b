/*
 * Turns a text and its settings into glyph quads for the graphic base class, and tells layouts how
 * much room the text would like. Measuring runs a typesetter over the stored settings, while
 * building the mesh runs one with the present colour filled in. The glyph texture and the caret
 * are by-products of that build, so they are only as fresh as the last mesh.
 */
#include "engine/ui/graphics/Label.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"
#include "engine/text/Typesetter.h"

namespace Orvane {
namespace {

template <auto Setting>
void DescribeSetting(TypeBuilder<Label>& rType, const char* rName) {
    rType.Property(rName, &Label::Get<Setting>, &Label::Set<Setting>);
}

} // namespace

void Label::Describe(TypeBuilder<Label>& rType) {
    rType.Property("Text", &Label::Text, &Label::SetText);
    DescribeSetting<&TextSettings::Typeface>(rType, "Font");
    DescribeSetting<&TextSettings::Size>(rType, "FontSize");
    DescribeSetting<&TextSettings::Style>(rType, "FontStyle");
    DescribeSetting<&TextSettings::Alignment>(rType, "Alignment");
    DescribeSetting<&TextSettings::Horizontal>(rType, "HorizontalOverflow");
    DescribeSetting<&TextSettings::Vertical>(rType, "VerticalOverflow");
    DescribeSetting<&TextSettings::LineSpacing>(rType, "LineSpacing");
    DescribeSetting<&TextSettings::BestFit>(rType, "BestFit");
    DescribeSetting<&TextSettings::MinSize>(rType, "MinSize");
    DescribeSetting<&TextSettings::MaxSize>(rType, "MaxSize");
    DescribeSetting<&TextSettings::RichText>(rType, "RichText");
    DescribeSetting<&TextSettings::OutlineWidth>(rType, "OutlineWidth");
    DescribeSetting<&TextSettings::OutlineTint>(rType, "OutlineColor");
}

// The colour goes into a copy, so a tint held in mSettings never reaches the mesh.
TextSettings Label::Settings() const {
    TextSettings settings = mSettings;
    settings.Tint = GetColor();
    return settings;
}

float Label::PreferredWidth() const {
    return Typesetter(Text(), mSettings).PreferredWidth();
}

// Wraps at the present width, so the answer holds only once the width is settled.
float Label::PreferredHeight() const {
    return Typesetter(Text(), mSettings).PreferredHeight(GetRect().Size().x);
}

LayoutSize Label::Measure(Axis nAxis) const {
    return {.Preferred = nAxis == Horizontal ? PreferredWidth() : PreferredHeight()};
}

// FillMesh is what sets mCaret, so the mesh is asked for before the field is read.
Rect Label::Caret() {
    CurrentMesh();
    return mCaret;
}

// The scale must be stored before the base class draws, because FillMesh reads it.
void Label::Draw(DrawList& rList, const DrawState& rState) {
    // The canvas's scale counts and the object's does not, or every frame of a pop-up's easing would need new glyphs.
    AssignForMesh(mPixelsPerUnit, rState.PixelsPerUnit);
    Graphic::Draw(rList, rState);
}

void Label::FillMesh(Mesh& rMesh) {
    TextMesh text{.Quads = std::move(rMesh)};
    Typesetter(Text(), Settings()).Build(GetRect().LocalRect(), mPixelsPerUnit, text);
    rMesh = std::move(text.Quads);
    mGlyphs = std::move(text.Glyphs);
    mCaret = text.Caret;
}

} // namespace Orvane
