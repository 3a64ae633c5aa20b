#pragma once

#include "framework/events/INetMessage.h"
#include "net/transport/NetworkMessageEncode.h"

namespace Game::Net {

/// Base of a message that lists its fields once, in `static void Describe(auto& rFields)`. That one list serves
/// reflection, writing and reading, so the three cannot disagree. A field's type picks its encoder; a list is its
/// count and then its elements, and a nested message is its fields in place.
template <class TMessage>
class NetMessage : public Orvane::Framework::INetMessage {
public:
    void Serialize(std::span<std::uint8_t> rBuffer, int /*nSize*/, int& nOffset) const override {
        Writer writer{static_cast<const TMessage&>(*this), rBuffer, nOffset};
        TMessage::Describe(writer);
    }

    /// Reads nothing beyond the first `nSize` bytes, which would be an earlier packet's. Lists are appended to.
    void Deserialize(Orvane::ByteView rBuffer, int nSize, int& nOffset) override {
        const Orvane::ByteView body = rBuffer.first(std::clamp<std::ptrdiff_t>(nSize, 0, std::ssize(rBuffer)));
        Reader reader{static_cast<TMessage&>(*this), body, nOffset};
        TMessage::Describe(reader);
    }

private:
    using Encode = Orvane::Framework::NetworkMessageEncode;

    struct Writer {
        Writer& Field(const char* /*rName*/, auto rField) {
            Write(Message.*rField);
            return *this;
        }

        template <class T>
        void Write(const T& rNumber) {
            Encode::Serialize(rNumber, Buffer, Offset);
        }

        void Write(const std::string& rText) { Encode::SerializeSTR(rText, Buffer, Offset); }

        template <class T>
        void Write(const Orvane::Ptr<T>& rNested) {
            Orvane::Deref(rNested).Serialize(Buffer, static_cast<int>(Buffer.size()), Offset);
        }

        template <class T>
        void Write(const std::vector<T>& rList) {
            Encode::SerializeN32(static_cast<int>(rList.size()), Buffer, Offset);
            for (const T& element : rList)
                Write(element);
        }

        const TMessage& Message;
        Encode::Buffer Buffer;
        int& Offset;
    };

    struct Reader {
        Reader& Field(const char* /*rName*/, auto rField) {
            Read(Message.*rField);
            return *this;
        }

        template <class T>
        void Read(T& rNumber) {
            rNumber = Encode::Deserialize<T>(Body, Offset);
        }

        void Read(std::string& rText) { rText = Encode::DeserializeSTR(Body, Offset); }

        template <class T>
        void Read(Orvane::Ptr<T>& rNested) {
            if (!rNested)
                rNested = std::make_shared<T>();
            rNested->Deserialize(Body, static_cast<int>(Body.size()), Offset);
        }

        template <class T>
        void Read(std::vector<T>& rList) {
            for (int left = Encode::DeserializeCount(Body, Offset); left > 0; --left)
                Read(rList.emplace_back());
        }

        TMessage& Message;
        Orvane::ByteView Body;
        int& Offset;
    };
};

} // namespace Game::Net
