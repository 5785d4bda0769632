// The components that lead to the publisher: its pages and its support server.

#include <utility>

#include "Engine/Content/Type.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Services/Deployment.h"
#include "Engine/Services/Links.h"
#include "Engine/Services/Network.h"
#include "Engine/Services/Phone.h"
#include "Engine/Services/Service.h"
#include "KVT/Zelph/Core/Managers/BugReportManager.h"

using namespace Engine;

/// Reports the device's advertising identifier once, and ignores the reply.
class AdvID : public Behaviour {
    void Start() override {
        Service<Advertising>().RequestId([](const Advertising::Id& answer) {
            const auto& deployment = Deployment::Current();
            const Form form{.fields = {{"adID", answer.id}, {"gameid", deployment.gameId}}, .files = {}};
            Post(deployment.SupportAddress("/advertisementid.php"), form, [](const std::string&) {});
        });
    }
};

ENGINE_TYPE(AdvID, Behaviour);

/// Opens the publisher's pages, for buttons.
class MoreFromUs : public Behaviour {
public:
    static void Describe(Type<MoreFromUs>& type) {
        type.Method("OpenMoreFromUs", &MoreFromUs::OpenMoreFromUs)
            .Method("OpenFacebook", &MoreFromUs::OpenFacebook)
            .Method("OpenInstagram", &MoreFromUs::OpenInstagram)
            .Method("OpenTwitter", &MoreFromUs::OpenTwitter)
            .Method("OpenYouTube", &MoreFromUs::OpenYouTube)
            .Method("OpenPrivacyPolicy", &MoreFromUs::OpenPrivacyPolicy);
    }

    void OpenMoreFromUs() { OpenUrl(Targets().developerPage); }
    void OpenYouTube() { OpenUrl(Targets().youTubePage); }
    void OpenPrivacyPolicy() { OpenUrl(Targets().privacyPolicyPage); }
    void OpenFacebook() { OpenNetwork(Targets().facebookApp, Targets().facebookPage); }
    void OpenInstagram() { OpenNetwork(Targets().instagramApp, Targets().instagramPage); }
    void OpenTwitter() { OpenNetwork(Targets().twitterApp, Targets().twitterPage); }

private:
    static const Deployment& Targets() { return Deployment::Current(); }

    void OnPauseChanged(bool) override { leftApp = true; }

    void OpenNetwork(const std::string& app, const std::string& page) {
        StopAllRoutines();
        StartRoutine(openApplicationOrHtml(app, page));
    }

    Routine openApplicationOrHtml(std::string app, std::string callback) {
        leftApp = false;
        try {
            OpenUrl(app);
        } catch (const std::exception&) {
            // The page opens in its place.
        }
        co_await Seconds{1};
        if (!std::exchange(leftApp, false)) OpenUrl(callback);
    }

    bool leftApp = false;  ///< The game was paused or resumed, so another app has taken the link.
};

ENGINE_TYPE(MoreFromUs, Behaviour);

/// For a button that empties the bug report.
class BugReportCalls : public Behaviour {
public:
    static void Describe(Type<BugReportCalls>& type) {
        type.Method("ClearBugReportFiles", &BugReportCalls::ClearBugReportFiles);
    }

    void ClearBugReportFiles() {
        if (const auto manager = KVT::Zelph::Core::Managers::BugReportManager::Instance())
            manager->ClearBugReportFiles();
    }
};

ENGINE_TYPE(BugReportCalls, Behaviour);
