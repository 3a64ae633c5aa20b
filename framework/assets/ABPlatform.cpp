/*
 * Works out where bundles lie, as folder paths, file addresses and server addresses, from a table
 * with one row per platform. The methods ending in CurPlatform append a file name to the folder of
 * CurRuntimePlatform, which Initialize sets; before that they answer for OSXEditor. Server
 * addresses also need ServerURL, which LoadServerURL reads from a built-in JSON text, so that task
 * has to end first.
 */
#include "framework/assets/ABPlatform.h"

#include "core/json/JsonParser.h"
#include "core/util/UtilTool.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "engine/reflect/TypeBuilder.h"

namespace Orvane::Framework {
namespace {

using Platform = ABPlatform::Platform;

struct PlatformRow {
    Platform Kind;
    std::string_view Name;
    bool IsEditor;
    std::string_view UrlPrefix;
};

constexpr PlatformRow Rows[] = {
    {Platform::OSXEditor, "OSX", true, "file:///"},          {Platform::OSXPlayer, "OSX", false, "file:///"},
    {Platform::WindowsPlayer, "Windows", false, "file:///"}, {Platform::WindowsEditor, "Windows", true, "file:///"},
    {Platform::IphonePlayer, "IOS", false, "file://"},       {Platform::Android, "Android", false, ""},
    {Platform::LinuxPlayer, "Linux", false, "file://"},
};

const PlatformRow& RowOf(Platform nPlatform) {
    // Searched by Kind because a row's index is not its enum value: Unkown takes 6 in the enum but
    // has no row, so LinuxPlayer is value 7 in row 6.
    const auto row = std::ranges::find(Rows, nPlatform, &PlatformRow::Kind);
    if (row == std::end(Rows))
        throw ArgumentError("There are no bundles for an unknown platform.");
    return *row;
}

// Editor and player of one system share a Name and so a folder: both Windows kinds give
// "Windows_Assetbundles".
std::string FolderName(Platform nPlatform) {
    return ABPlatform::PlatformNames(nPlatform) + "_Assetbundles";
}

std::string_view FlagText(bool bFlag) {
    return bFlag ? "True" : "False";
}

} // namespace

void ABServerURL::Describe(TypeBuilder<ABServerURL>& rType) {
    rType.Field("UpdateURL", &ABServerURL::UpdateURL);
}

void ABPlatform::Initialize() {
    Log::Info("IsDevelopeMode: {0}", FlagText(IsDevelopeMode()));
    Log::Info("IsSumilateMode Scene: {0}", FlagText(IsSumilateMode_Scene()));
    Log::Info("IsSumilateMode Avatar: {0}", FlagText(IsSumilateMode_Avatar()));
    Log::Info("IsSumilateMode Config: {0}", FlagText(IsSumilateMode_Config()));
    Log::Info("IsSumilateMode GUI: {0}", FlagText(IsSumilateMode_GUI()));
    Log::Info("IsSumilateMode Script: {0}", FlagText(IsSumilateMode_Script()));
    Log::Info("IsSumilateMode Effect: {0}", FlagText(IsSumilateMode_Effect()));
    CurRuntimePlatform = RuntimePlatform_To_Plaform(Application::RunningPlatform());
}

Platform ABPlatform::RuntimePlatform_To_Plaform(Application::Platform nPlatform) {
    switch (nPlatform) {
    case Application::Platform::MacOs: return Platform::OSXPlayer;
    case Application::Platform::Windows: return Platform::WindowsPlayer;
    case Application::Platform::Ios: return Platform::IphonePlayer;
    case Application::Platform::Android: return Platform::Android;
    case Application::Platform::Linux: return Platform::LinuxPlayer;
    }
    // Reached for a value outside the cases. Nothing throws here; the first folder or address
    // asked for with Unkown does.
    return Platform::Unkown;
}

std::string ABPlatform::PlatformNames(Platform nPlatform) {
    return std::string(RowOf(nPlatform).Name);
}

bool ABPlatform::PlatformIsEditor(Platform nPlatform) {
    return RowOf(nPlatform).IsEditor;
}

std::string ABPlatform::PlatformPrefixs(Platform nPlatform) {
    return std::string(RowOf(nPlatform).UrlPrefix);
}

std::string ABPlatform::GetStreamingFile(Platform nPlatform) const {
    const std::filesystem::path content = Paths::ContentFolder();
    // An editor kind looks beside the content folder, a player inside it: with "/Game/Content",
    // OSXEditor gives "/Game/Assetbundles/OSX_Assetbundles/" and OSXPlayer
    // "/Game/Content/Assetbundles/OSX_Assetbundles/".
    const std::filesystem::path root = PlatformIsEditor(nPlatform) ? content.parent_path() : content;
    // generic_string gives forward slashes on Windows too, which GetStreamingUrl needs, as it only
    // sets a prefix before this text.
    return (root / "Assetbundles" / FolderName(nPlatform)).generic_string() + '/';
}

std::string ABPlatform::GetStreamingUrl(Platform nPlatform) const {
    return PlatformPrefixs(nPlatform) + GetStreamingFile(nPlatform);
}

std::string ABPlatform::GetPersistentFile(Platform nPlatform) const {
    return Core::UtilTool::PathCombine(Paths::DataFolder().string(), FolderName(nPlatform)) + '/';
}

std::string ABPlatform::GetPersistentUrl(Platform nPlatform) const {
    return PlatformPrefixs(nPlatform) + GetPersistentFile(nPlatform);
}

std::string ABPlatform::GetServerUrl(Platform nPlatform) const {
    // Joined without a separator, so an UpdateURL lacking its final slash would run into the
    // folder name.
    return Deref(ServerURL).UpdateURL + FolderName(nPlatform) + '/';
}

std::string ABPlatform::GetAssetbundleManifestUrl() const {
    return GetStreamingUrl_CurPlatform(FolderName(CurRuntimePlatform));
}

std::string ABPlatform::GetStreamingFile_CurPlatform(const std::string& rFileName) const {
    return GetStreamingFile(CurRuntimePlatform) + rFileName;
}

std::string ABPlatform::GetStreamingUrl_CurPlatform(const std::string& rFileName) const {
    return GetStreamingUrl(CurRuntimePlatform) + rFileName;
}

std::string ABPlatform::GetPersistentFile_CurPlatform(const std::string& rFileName) const {
    return GetPersistentFile(CurRuntimePlatform) + rFileName;
}

std::string ABPlatform::GetPersistentUrl_CurPlatform(const std::string& rFileName) const {
    return GetPersistentUrl(CurRuntimePlatform) + rFileName;
}

std::string ABPlatform::GetServerUrl_CurPlatform(const std::string& rFileName) const {
    return GetServerUrl(CurRuntimePlatform) + rFileName;
}

Task<Ptr<ABPlatform::ServerURLRequest>> ABPlatform::LoadServerURL() {
    const auto request = std::make_shared<ServerURLRequest>();
    return request->Start(LoadServerURL_Async(request));
}

Routine ABPlatform::LoadServerURL_Async(Ptr<ServerURLRequest> rRequest) {
    rRequest->Asset = co_await Assets::LoadBuiltin("server_url_default");
    // An asset that is null or no TextAsset casts to null, and Deref throws before ServerURL is
    // touched.
    const std::string text = Deref(std::dynamic_pointer_cast<TextAsset>(rRequest->Asset)).Text();
    ServerURL = Deref(Core::JsonParser::Parse(text)).ToObject<ABServerURL>();
    // Comes last, so that whoever awaits the task finds ServerURL filled.
    rRequest->SetResult();
}

} // namespace Orvane::Framework
