// Players' names as the leaderboard draws them: shaped, put in order, broken into lines and cut to one. A name that is
// not all UTF-8 counts as refused, though it is drawn all the same.

#include "engine/base/Utf8.h"
#include "engine/text/Typesetter.h"
#include "tests/fuzz/Target.h"

namespace Orvane::Fuzz {
namespace {

class NamesTarget : public Target {
public:
    std::vector<Bytes> Seeds() override {
        return {ToBytes("محمد عبد الرحمن 12 Ali"),
                ToBytes("प्रियंका शर्मा"),
                ToBytes("👩🏿‍🚀 👨‍👩‍👧‍👦 🇯🇵🇧"),
                ToBytes("แมวน้อยน่ารัก"),
                ToBytes("<color=#ee8000>ឆ្មា</color>"),
                ToBytes("\xED\xA0\x80\u0301")};
    }

    bool Read(ByteView rInput) override {
        for (const bool isRich : {false, true}) {
            const TextSettings settings{.Size = 26,
                                        .Alignment = TextAnchor::MiddleCenter,
                                        .Vertical = VerticalOverflow::Truncate,
                                        .RichText = isRich,
                                        .OutlineWidth = 2};
            const Typesetter name(AsText(rInput), settings);
            TextMesh mesh;
            name.Build({{0, 0}, {168, 34}}, 1.5f, mesh);
            Require(mesh.LineCount == 1, "a name is cut to the one line that its box has room for");
            Require(mesh.Quads.Vertices.size() <= 8 * (name.Shaped().Glyphs.size() + 1),
                    "no glyph is drawn more than once with its outline, and the ellipsis at most once");
        }
        // Bytes that are no character are shown as the replacement sign.
        const std::u32string characters = Utf8::Decode(AsText(rInput));
        return Utf8::Encode(characters) == AsText(rInput);
    }
};

} // namespace

std::unique_ptr<Target> MakeNamesTarget() {
    return std::make_unique<NamesTarget>();
}

} // namespace Orvane::Fuzz
