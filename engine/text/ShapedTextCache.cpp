#include "engine/base/Runtime.h"
#include "engine/text/ShapedText.h"

#include <list>
#include <unordered_map>

namespace Orvane {
namespace {

/// Labels measure their texts many times over, and draw them again at each new size; only a new text is shaped.
class ShapedTexts {
public:
    Ptr<const ShapedText> Of(std::string_view rText, const Ptr<Font>& rFont, bool bRichText) {
        Key key{std::string(rText), rFont.get(), bRichText};
        const auto found = mIndex.find(key);
        if (found != mIndex.end()) {
            mEntries.splice(mEntries.begin(), mEntries, found->second);
            return found->second->Text;
        }
        auto text = std::make_shared<const ShapedText>(rText, *rFont, bRichText);
        mEntries.push_front({key, rFont, text});
        mIndex.emplace(std::move(key), mEntries.begin());
        if (mEntries.size() > Capacity) {
            mIndex.erase(mEntries.back().Name);
            mEntries.pop_back();
        }
        return text;
    }

private:
    /// More than a screen shows at once; a text that changes every frame, as gold does, passes through.
    static constexpr size_t Capacity = 128;

    struct Key {
        std::string Text;
        const Font* Typeface;
        bool IsRich;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        size_t operator()(const Key& rKey) const {
            return std::hash<std::string>()(rKey.Text) ^ std::hash<const Font*>()(rKey.Typeface) ^ rKey.IsRich;
        }
    };

    struct Entry {
        Key Name;
        Ptr<Font> Typeface; ///< kept, so that no other font takes its address while the entry lasts
        Ptr<const ShapedText> Text;
    };

    std::list<Entry> mEntries; ///< the latest used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> mIndex;
};

} // namespace

Ptr<const ShapedText> ShapedText::Of(std::string_view rText, const Ptr<Font>& rFont, bool bRichText) {
    return Runtime::Local<ShapedTexts>().Of(rText, rFont, bRichText);
}

} // namespace Orvane
