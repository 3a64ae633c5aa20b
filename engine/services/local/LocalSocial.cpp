/*
 * Stands in for a social network without contacting one: there is never an access token, and the
 * share dialog mode is ignored. Share opens an overlay and returns at once; the result arrives
 * later, through the callback, when Copy or Cancel is clicked. App events go to AnalyticsFile
 * under the label "social".
 */
#include "engine/app/Application.h"
#include "engine/services/SocialService.h"
#include "engine/services/local/AnalyticsFile.h"
#include "engine/services/local/Overlay.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

namespace Orvane {
namespace {

/// Shares by putting the link on the clipboard.
class LocalSocial : public SocialService {
    void Initialize(std::function<void()> rOnComplete, std::function<void(bool)>) override {
        // Set before the callback runs, which happens inside this call, so that the callback
        // already sees IsInitialized() as true.
        mIsInitialized = true;
        rOnComplete();
    }

    bool IsInitialized() const override { return mIsInitialized; }
    std::optional<AccessToken> CurrentAccessToken() const override { return std::nullopt; }
    void SetShareDialogMode(ShareDialogMode) override {}

    void Share(const ShareLink& rLink, std::function<void(const ShareResult&)> rOnResult) override {
        const Handle<SceneObject> dialog = OpenOverlay("services/share_dialog");
        dialog->Find("Panel/LinkTitle")->GetComponent<Label>()->SetText(rLink.Title);
        dialog->Find("Panel/Field/Link")->GetComponent<Label>()->SetText(rLink.Url);
        // The click comes after Share has returned, so the listener holds its own copies of the
        // link and the callback.
        dialog->Find("Panel/Copy")->GetComponent<Button>()->OnClick.AddListener([dialog, rLink, rOnResult] {
            Application::SetClipboard(rLink.Url);
            dialog->Destroy();
            rOnResult({.IsCopied = true});
        });
        dialog->Find("Panel/Cancel")->GetComponent<Button>()->OnClick.AddListener([dialog, rOnResult] {
            dialog->Destroy();
            rOnResult({.IsCancelled = true});
        });
    }

    void LogAppEvent(const std::string& rName, std::optional<float> fValue, const EventValues& rValues) override {
        // The caller's values are const, so the optional number joins a copy of them, as text.
        EventValues values = rValues;
        if (fValue)
            values.emplace("value", fmt::to_string(*fValue));
        AnalyticsFile::Append("social", rName, values);
    }

    bool mIsInitialized = false;
};

} // namespace

Ptr<SocialService> SocialService::MakeLocal() {
    return std::make_shared<LocalSocial>();
}

} // namespace Orvane
