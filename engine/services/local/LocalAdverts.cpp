#include "engine/services/local/LocalAdverts.h"

#include "engine/app/Application.h"
#include "engine/services/AdvertService.h"
#include "engine/services/local/Overlay.h"
#include "engine/task/Wait.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

namespace Orvane {
namespace {

using LocalAdverts::Mode;

constexpr int CountdownSeconds = 3;

struct Choice {
    Mode Current = Mode::Ok;
};

Mode CurrentMode() {
    return Runtime::Local<Choice>().Current;
}

/// An Object, so that its waiting tasks keep it alive.
class PlaceholderAdvert : public Advert, public Object {
public:
    explicit PlaceholderAdvert(AdvertKind nKind) : mKind(nKind) {}

    void Load() override { LoadLater(); }
    void Dispose() override { On = {}; }

    void Show() override {
        if (CurrentMode() == Mode::NoFill)
            ReportNoFill();
        else if (!mCard)
            Play();
    }

private:
    Task<> LoadLater() {
        co_await Wait::NextFrame();
        if (CurrentMode() == Mode::NoFill)
            ReportNoFill();
        else
            Notify(On.Loaded);
    }

    Task<> Play() {
        mCard = OpenOverlay("services/advert_card");
        Application::BeginCover();
        Notify(On.ImpressionLogged);
        const Handle<SceneObject> countdown = mCard->Find("Countdown");
        for (int left = CountdownSeconds; left > 0; --left) {
            countdown->GetComponentInChildren<Label>()->SetText(std::to_string(left));
            co_await Wait::RealSeconds(1);
        }
        countdown->SetActive(false);
        if (CurrentMode() == Mode::Aborted)
            Abort();
        else
            OfferClose();
    }

    void OfferClose() {
        const Handle<SceneObject> button = mCard->Find("Close");
        button->SetActive(true);
        button->GetComponent<Button>()->OnClick.AddListener([self = Share(this)] { self->Close(); });
    }

    void Close() {
        Hide();
        if (mKind == AdvertKind::RewardedVideo && CurrentMode() == Mode::Validated)
            Notify(On.RewardValidated);
        Notify(On.Closed);
    }

    void Abort() {
        Hide();
        Notify(On.ActivityDestroyed);
    }

    void Hide() const {
        mCard->Destroy();
        Application::EndCover();
    }

    void ReportNoFill() const { Notify(std::bind_front(On.FailedToLoad, "No fill")); }

    /// By value: a notification may dispose of the advert.
    static void Notify(Notifications::Call rCall) { rCall(); }

    AdvertKind mKind;
    Handle<SceneObject> mCard;
};

class PlaceholderAdverts : public AdvertService {
    Ptr<Advert> Create(AdvertKind nKind, const std::string&, Handle<SceneObject>) override {
        return std::make_shared<PlaceholderAdvert>(nKind);
    }
};

} // namespace

void LocalAdverts::SetMode(Mode nMode) {
    Runtime::Local<Choice>().Current = nMode;
}

Ptr<AdvertService> AdvertService::MakeLocal() {
    return std::make_shared<PlaceholderAdverts>();
}

} // namespace Orvane
