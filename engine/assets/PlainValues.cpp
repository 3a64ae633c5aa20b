/*
 * Converts nodes to numbers, enumerators, layers and small geometric types without needing a
 * palette, assets or a scene. Each function checks the form and range of its node and fails at
 * that node's line. Only ReadGeometry may decline, by returning an empty value, so that its caller
 * can try another way.
 */
#include "engine/assets/PlainValues.h"

#include "engine/scene/Layer.h"

#include <glm/gtc/type_ptr.hpp>

namespace Orvane::PlainValues {
namespace {

// rRest supplies the components that a short list leaves out: [4, 5] with a rest of 1 reads as (4,
// 5, 1) in a Vec3. A lone number fills every component and ignores rRest.
template <class TVector>
TVector ReadVector(const DataNode& rSource, std::size_t nFewest = TVector::length(), TVector rRest = TVector(0)) {
    if (rSource.IsScalar())
        return TVector(rSource.AsFloat());
    std::ranges::copy(rSource.AsFloats(nFewest, TVector::length()), glm::value_ptr(rRest));
    return rRest;
}

// An empty list gives a mask of no layers.
Layer::Mask ReadMask(const DataNode& rSource) {
    Layer::Mask mask = 0;
    for (const DataNode& layer : rSource.Items)
        mask |= Layer::MaskOf(ReadLayer(layer));
    return mask;
}

} // namespace

Value ReadInteger(const DataNode& rSource, const Type& rType) {
    if (rSource.IsList() && &rType == &TypeOf<Layer::Mask>())
        return Value(ReadMask(rSource));
    // The number is converted and read back to detect a loss: 300 in an unsigned 8-bit type would
    // return as 44 and be refused.
    Value number = rType.FromInteger(rSource.AsInteger());
    if (rType.ToInteger(number) != rSource.AsInteger())
        rSource.Fail(fmt::format("{0} is out of range", rSource.Text));
    return number;
}

// Names must match exactly; those passed over are collected for the message.
Value ReadEnumerator(const DataNode& rSource, const Type& rType) {
    std::vector<std::string> known;
    for (const Enumerator& enumerator : rType.Enumerators) {
        if (enumerator.Name == rSource.AsText())
            return rType.FromInteger(enumerator.Number);
        known.push_back(enumerator.Name);
    }
    rSource.Fail(fmt::format("'{0}' is no {1} (known: {2})", rSource.Text, rType.Name(), fmt::join(known, ", ")));
}

int ReadLayer(const DataNode& rSource) {
    const int layer = Layer::FromName(rSource.AsText());
    if (layer < 0)
        rSource.Fail(fmt::format("unknown layer '{0}'", rSource.Text));
    return layer;
}

// At least two numbers are required in a list, so only z can be left to the default.
Vec3 ReadVec3(const DataNode& rSource, float fDefaultZ) {
    return ReadVector<Vec3>(rSource, 2, Vec3(fDefaultZ));
}

// The scalar case is handled here because ReadVector would spread one angle over all three axes.
Vec3 ReadAngles(const DataNode& rSource) {
    return rSource.IsScalar() ? Vec3(0, 0, rSource.AsFloat()) : ReadVector<Vec3>(rSource);
}

Value ReadGeometry(const DataNode& rSource, const Type& rType) {
    if (&rType == &TypeOf<Vec2>())
        return Value(ReadVector<Vec2>(rSource));
    if (&rType == &TypeOf<Vec3>())
        return Value(ReadVec3(rSource, 0));
    if (&rType == &TypeOf<Vec4>())
        return Value(ReadVector<Vec4>(rSource));
    if (&rType == &TypeOf<Quat>())
        return Value(FromEulerDegrees(ReadAngles(rSource)));
    // The empty value tells ValueReader::ReadClass to construct the type through reflection
    // instead.
    if (&rType != &TypeOf<Rect>())
        return {};
    const std::vector<float> numbers = rSource.AsFloats(4, 4);
    return Value(Rect{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}});
}

} // namespace Orvane::PlainValues
