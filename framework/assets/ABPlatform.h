#pragma once

#include "core/TSingleton.h"
#include "core/async/AsyncRequest.h"
#include "engine/app/Application.h"
#include "engine/assets/Asset.h"
#include "engine/task/Task.h"

#include <optional>

namespace Orvane::Framework {

struct ABServerURL {
    static void Describe(TypeBuilder<ABServerURL>& rType);

    /// The base address of the bundle download server, ending in a slash.
    std::string UpdateURL;
};

/// The platform that bundles are read for, and the folders and addresses they are read from.
class ABPlatform : public Core::TSingleton<ABPlatform> {
public:
    enum class Platform {
        OSXEditor,
        OSXPlayer,
        WindowsPlayer,
        WindowsEditor,
        IphonePlayer,
        Android,
        Unkown,
        LinuxPlayer
    };

    struct ServerURLRequest : Core::AsyncRequest<ServerURLRequest> {
        /// The text that the address was read from.
        Ptr<Orvane::Asset> Asset;
    };

    static constexpr std::string_view IsDevelopeModeKey = "ABPlatformEditor_IsDevelopeMode";
    static constexpr std::string_view IsSimulateModeKey_Scene = "ABPlatformEditor_IsSimulateMode_Scene";
    static constexpr std::string_view IsSimulateModeKey_Avatar = "ABPlatformEditor_IsSimulateMode_Avatar";
    static constexpr std::string_view IsSimulateModeKey_Config = "ABPlatformEditor_IsSimulateMode_Config";
    static constexpr std::string_view IsSimulateModeKey_GUI = "ABPlatformEditor_IsSimulateMode_GUI";
    static constexpr std::string_view IsSimulateModeKey_Script = "ABPlatformEditor_IsSimulateMode_Script";
    static constexpr std::string_view IsSimulateModeKey_Effect = "ABPlatformEditor_IsSimulateMode_Effect";
    static constexpr std::string_view IsSimulateModeKey_Sound = "ABPlatformEditor_IsSimulateMode_Sound";

    /// Logs the switches, and finds out the running platform.
    void Initialize();
    static Platform RuntimePlatform_To_Plaform(Application::Platform nPlatform);

    // What callers pass as the loader's simulation flag. A shipped game has them all off.
    bool IsDevelopeMode() const { return false; }
    bool IsSumilateMode_Scene() const { return false; }
    bool IsSumilateMode_Avatar() const { return false; }
    bool IsSumilateMode_Config() const { return false; }
    bool IsSumilateMode_GUI() const { return false; }
    bool IsSumilateMode_Script() const { return false; }
    bool IsSumilateMode_Effect() const { return false; }
    bool IsSumilateMode_Sound() const { return false; }

    // These, and every folder and address below, throw ArgumentError for Unkown.
    static std::string PlatformNames(Platform nPlatform);
    static bool PlatformIsEditor(Platform nPlatform);
    static std::string PlatformPrefixs(Platform nPlatform);

    // Folders end in a slash. Streaming is the application's own, Persistent the writable one that downloads go to.
    std::string GetStreamingFile(Platform nPlatform) const;
    std::string GetStreamingUrl(Platform nPlatform) const;
    std::string GetPersistentFile(Platform nPlatform) const;
    std::string GetPersistentUrl(Platform nPlatform) const;
    /// Throws NullError until LoadServerURL has ended.
    std::string GetServerUrl(Platform nPlatform) const;
    std::string GetAssetbundleManifestUrl() const;

    // A file in one of the running platform's folders.
    std::string GetStreamingFile_CurPlatform(const std::string& rFileName) const;
    std::string GetStreamingUrl_CurPlatform(const std::string& rFileName) const;
    std::string GetPersistentFile_CurPlatform(const std::string& rFileName) const;
    std::string GetPersistentUrl_CurPlatform(const std::string& rFileName) const;
    std::string GetServerUrl_CurPlatform(const std::string& rFileName) const;

    /// Fills ServerURL from the built-in text "server_url_default". Faults when that is missing.
    Task<Ptr<ServerURLRequest>> LoadServerURL();

    Platform CurRuntimePlatform = Platform::OSXEditor;
    std::optional<ABServerURL> ServerURL;

private:
    friend TSingleton;
    ABPlatform() = default;

    Routine LoadServerURL_Async(Ptr<ServerURLRequest> rRequest);
};

} // namespace Orvane::Framework
