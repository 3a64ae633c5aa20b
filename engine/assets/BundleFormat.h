#pragma once

#include <string_view>

/// What the packer and the engine agree on. A bundle is a ZIP archive whose entries are called "<asset name><ending>".
/// "Tree" below is a `DataNode` written by `DataCodec`.
namespace Orvane::BundleFormat {

/// The bundle that is there before any other is loaded; it lies among them but is in no version table.
inline constexpr std::string_view BuiltinBundle = "builtin.ab";

/// Tree: a `BundleManifest`.
inline constexpr std::string_view ManifestEntry = "manifest";

/// Tree: {density}. The pixels are the entry of the same name that ends in `PixelsEnding`.
inline constexpr std::string_view TextureEnding = ".texture";
inline constexpr std::string_view PixelsEnding = ".png";
/// Tree: {texture, area, pivot, border}, as `Sprite` takes them.
inline constexpr std::string_view SpriteEnding = ".sprite";
/// 16-bit samples in the machine's byte order.
inline constexpr std::string_view ClipEnding = ".clip";
/// Any bytes.
inline constexpr std::string_view TextEnding = ".text";
/// The name of an asset in a bundle that this one depends on.
inline constexpr std::string_view AliasEnding = ".alias";
/// Trees: {palette, body}. The body is one object, a list of objects, and {<type>: <members>}.
inline constexpr std::string_view TemplateEnding = ".template";
inline constexpr std::string_view SceneEnding = ".scene";
inline constexpr std::string_view DataEnding = ".data";

} // namespace Orvane::BundleFormat
