/*
 * Loads a text with yaml-cpp and copies its tree into `DataNode`s that know their file and line.
 * `Convert` and `ConvertMap` call each other on the way down and pass the depth along. Errors of
 * the library are turned into a `ContentError`, so callers meet one kind.
 */
#include "tools/pack/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Orvane::Pack {
namespace {

/// An alias can contain itself.
constexpr int DeepestNesting = 100;

DataNode Convert(const YAML::Node& rSource, const SourceLocation& rWhere, int nDepth);

SourceLocation LocationOf(const YAML::Node& rSource, const std::string& rFile) {
    // yaml-cpp counts lines from 0, readers from 1.
    return {rFile, rSource.Mark().line + 1};
}

DataNode ConvertMap(const YAML::Node& rSource, const SourceLocation& rWhere, int nDepth) {
    DataNode map = DataNode::Map(rWhere);
    for (const auto& item : rSource) {
        // A value is reported at its key, where a reader looks for it.
        const SourceLocation where = LocationOf(item.first, rWhere.File);
        if (!item.first.IsScalar())
            throw ContentError(where, "a key must be a text (a value that begins with '{' needs quotes)");
        // The library itself lets a repeated key through, so it has to be caught here.
        if (map.Find(item.first.Scalar()))
            throw ContentError(where, fmt::format("the key '{0}' appears twice", item.first.Scalar()));
        map.Set(item.first.Scalar(), Convert(item.second, where, nDepth + 1));
    }
    return map;
}

DataNode Convert(const YAML::Node& rSource, const SourceLocation& rWhere, int nDepth) {
    // The root has depth 0, so 100 levels below it pass and the next one throws. Without this, an
    // alias inside itself would recurse until the stack ran out.
    if (nDepth > DeepestNesting)
        throw ContentError(rWhere, "nested too deeply");
    if (rSource.IsMap())
        return ConvertMap(rSource, rWhere, nDepth);
    if (rSource.IsScalar())
        return DataNode::Scalar(rSource.Scalar(), rWhere);
    // What is neither a map, a scalar nor a list, such as an empty document, stays a default node
    // with a place.
    DataNode node;
    node.Where = rWhere;
    if (rSource.IsSequence()) {
        node.Kind = DataNode::Form::List;
        for (const YAML::Node& item : rSource)
            node.Items.push_back(Convert(item, LocationOf(item, rWhere.File), nDepth + 1));
    }
    return node;
}

} // namespace

DataNode ParseYaml(const std::string& rText, const std::string& rFile) {
    try {
        const YAML::Node root = YAML::Load(rText);
        return Convert(root, LocationOf(root, rFile), 0);
    } catch (const YAML::Exception& rError) {
        // Only the library's own errors are rewritten; a `ContentError` from `Convert` already has
        // its place and passes through.
        throw ContentError({rFile, rError.mark.line + 1}, rError.msg);
    }
}

} // namespace Orvane::Pack
