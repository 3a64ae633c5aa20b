#pragma once

#include "engine/base/Errors.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

/// Where a piece of content was written.
struct SourceLocation {
    std::string File;
    /// Counted from 1; 0 stands for the file as a whole.
    int Line = 0;
};

/// Content that is wrong or damaged. The message reads "file:line: reason".
struct ContentError : FormatError {
    ContentError(const SourceLocation& rWhere, std::string_view rReason);
};

/// One node of authored data: a scalar, a list or an ordered map. Scalars stay text until someone who knows their type
/// reads them, and every reader throws a `ContentError` at the node's own line when it holds something else.
struct DataNode {
    enum class Form { Null, Scalar, List, Map };

    Form Kind = Form::Null;
    SourceLocation Where;
    /// Its key, when the node is an item of a map.
    std::string Key;
    std::string Text;
    std::vector<DataNode> Items;

    static DataNode Scalar(std::string rText, SourceLocation rWhere = {});
    static DataNode List(std::vector<DataNode> rItems = {}, SourceLocation rWhere = {});
    static DataNode Numbers(std::initializer_list<double> rNumbers, const SourceLocation& rWhere = {});
    static DataNode Map(SourceLocation rWhere = {});

    bool IsNull() const { return Kind == Form::Null; }
    bool IsScalar() const { return Kind == Form::Scalar; }
    bool IsList() const { return Kind == Form::List; }
    bool IsMap() const { return Kind == Form::Map; }

    const std::string& AsText() const;
    bool AsFlag() const;
    long long AsInteger() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    /// A list of between `nFewest` and `nMost` numbers.
    std::vector<float> AsFloats(std::size_t nFewest, std::size_t nMost) const;
    /// A null node reads as an empty list, and as an empty map.
    const std::vector<DataNode>& AsList() const;
    const std::vector<DataNode>& AsMap() const;

    const DataNode* Find(std::string_view rKey) const;
    DataNode* Find(std::string_view rKey);
    /// The item that the map must have.
    const DataNode& At(std::string_view rKey) const;
    double NumberOr(std::string_view rKey, double fDefault) const;
    /// Fails on the first key of the map that is none of these.
    void AllowKeys(std::initializer_list<std::string_view> rKeys) const;

    /// Replaces the map's item of that key or appends one; a null node becomes a map.
    DataNode& Set(std::string rKey, DataNode rValue);
    /// Removes the map's item of that key and hands it over.
    std::optional<DataNode> Take(std::string_view rKey);

    [[noreturn]] void Fail(std::string_view rReason) const;

    /// Runs code that knows nothing of lines, such as a setter that may refuse its value, and gives its failure this
    /// one.
    template <class TAction>
    auto Blame(TAction rAction) const {
        try {
            return rAction();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& rError) {
            Fail(rError.what());
        }
    }
};

} // namespace Orvane
