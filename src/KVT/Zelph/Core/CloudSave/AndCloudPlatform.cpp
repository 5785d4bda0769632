/*
 * Lists, uploads, deletes and reads saved games through the platform's SavedGames service and
 * reports the outcomes through events. Listing, uploading and deleting need a signed-in account
 * and open a record through OpenCloudProxy, with the conflict handling chosen at construction,
 * before the callback carries on. A refusal is raised on the same event as a success, as an answer
 * that holds a CloudError. The list request gathers its progress in members of the platform,
 * whereas an upload carries its own state along in its callbacks.
 */
#include "KVT/Zelph/Core/CloudSave/AndCloudPlatform.h"

#include "Engine/Content/Enumerators.h"
#include "Engine/Services/Service.h"
#include "KVT/General/Debugging/Logging.h"

namespace KVT::Zelph::Core::CloudSave {
namespace {

using namespace Engine;
using General::Debugging::Logging;
using Record = SavedGames::Record;
using Status = SavedGames::Status;

// Answer has to be constructible from a CloudError, which makes its IsSucceeded false. The event
// is raised inside this call, so listeners must be attached before the request is made.
template <class Answer>
void Refuse(const Event<const Answer&>& event, std::string message) {
    event.Raise(Answer(CloudError{std::move(message)}));
}

// Has to be owned by a shared_ptr, because DownloadData and its answer call shared_from_this.
class AndOnCloudData : public IOnCloudData, public std::enable_shared_from_this<AndOnCloudData> {
public:
    explicit AndOnCloudData(Record record) : cloudProxy(std::move(record)) {}

    const std::string& Name() const override { return cloudProxy.name; }
    bool IsDataDownloaded() const override { return downloaded; }
    const std::string& Data() const override { return data; }

    void DownloadData() override {
        // Reading needs an open record. Without one the request is just logged and no event is
        // raised.
        if (!cloudProxy.isOpen) return Logging::Log("ISavedGameMetadata not opened (synchronised).");
        // The callback holds a shared_ptr to this object, which keeps it alive until the read is
        // answered, even if the caller has let go of it.
        Service<SavedGames>().Read(cloudProxy,
                                   std::bind_front(&AndOnCloudData::CloudProxyDataDownloaded, shared_from_this()));
    }

private:
    void CloudProxyDataDownloaded(Status status, const std::string& bytes) {
        if (status != Status::Success) {
            return Refuse(OnCloudDataDownloaded, "CloudProxyDataDownloaded: " + EnumeratorName(status));
        }
        // Text and flag are set before the event is raised, so a listener can already use Data().
        // A failed read leaves both as they were.
        data = bytes;
        downloaded = true;
        OnCloudDataDownloaded.Raise(OnCloudDataDownloadedResponse(shared_from_this()));
    }

    Record cloudProxy;
    std::string data;
    bool downloaded = false;
};

// Returns nullptr when the upload may go ahead. Missing arguments are named before a missing
// sign-in: with data, no name and no account, the answer is about the name. An empty but present
// text counts as data.
const char* UploadProblem(bool hasData, bool hasName, bool isAuthenticated) {
    if (!hasData && !hasName) return "Parameter data is NULL and Parameter name is NULL or empty.";
    if (!hasData) return "Parameter data is NULL.";
    if (!hasName) return "Parameter name is NULL or empty.";
    return isAuthenticated ? nullptr : "Not Authenticated.";
}

}  // namespace

// One upload on its way through opening and committing. It is copied into each callback, so
// uploads that overlap don't mix up their data.
struct AndCloudPlatform::UploadOnCloudProcess {
    void CloudProxyOpenedForUpload(Status status, const Record& record) const {
        if (status != Status::Success) {
            return Refuse(parent.OnCloudUploaded, "CloudProxyOpenedForUpload: " + EnumeratorName(status));
        }
        // Binds a copy of the process, since the object this callback runs on need not live until
        // the commit is answered.
        parent.service.Commit(record, data, std::bind_front(&UploadOnCloudProcess::CloudProxyDataUploaded, *this));
    }

    void CloudProxyDataUploaded(Status status, const Record& record) const {
        if (status != Status::Success) {
            return Refuse(parent.OnCloudUploaded, "CloudProxyDataUploaded: " + EnumeratorName(status));
        }
        // The answer wraps the committed record anew, without its text: IsDataDownloaded is false
        // although the data has just been sent.
        parent.OnCloudUploaded.Raise(OnCloudUploadedResponse(std::make_shared<AndOnCloudData>(record)));
    }

    std::string data;
    AndCloudPlatform& parent;
};

AndCloudPlatform::AndCloudPlatform() : service(Service<SavedGames>()) {}

AndCloudPlatform::AndCloudPlatform(SavedGames::DataSource usedDataSources,
                                   SavedGames::ConflictStrategy conflictResolutionStrategy)
    : service(Service<SavedGames>()),
      usedDataSources(usedDataSources),
      conflictResolutionStrategy(conflictResolutionStrategy) {}

// The one constructor that selects manual resolution. conflictResolutionStrategy keeps its default
// here and is not passed on when opening.
AndCloudPlatform::AndCloudPlatform(SavedGames::DataSource usedDataSources,
                                   SavedGames::ConflictResolver conflictResolverMethod, bool prefetchDataOnConflict)
    : service(Service<SavedGames>()),
      usedDataSources(usedDataSources),
      prefetchDataOnConflict(prefetchDataOnConflict),
      conflictResolverMethod(std::move(conflictResolverMethod)),
      openMethod(OpenMethod::OpenWithManualConflictResolution) {}

void AndCloudPlatform::Authenticate() {
    service.SignIn([this](bool signedIn) {
        if (!signedIn) return Refuse(OnAuthenticationFinished, "OnAuthFinished: Unable to authenticate user.");
        OnAuthenticationFinished.Raise(Response());
    });
}

void AndCloudPlatform::OpenCloudProxy(const std::string& name, SavedGames::Answer<Record> answer) {
    switch (openMethod) {
    case OpenMethod::OpenWithAutomaticConflictResolution:
        return service.Open(name, {.source = usedDataSources, .strategy = conflictResolutionStrategy},
                            std::move(answer));
    case OpenMethod::OpenWithManualConflictResolution:
        return service.Open(name,
                            {.source = usedDataSources,
                             .resolver = conflictResolverMethod,
                             .prefetchOnConflict = prefetchDataOnConflict},
                            std::move(answer));
    }
    // Reached only if openMethod holds neither enumerator, as both cases return.
    Logging::LogError("AndCloudPlatform: Unknown OpenMethod.");
}

void AndCloudPlatform::DownloadOnCloudDataList() {
    if (!IsAuthenticated()) return Refuse(OnCloudDataListDownloaded, "DownloadOnCloudDataList: Not Authenticated.");
    service.FetchAll(usedDataSources, std::bind_front(&AndCloudPlatform::OnAllSavesFetched, this));
}

void AndCloudPlatform::OnAllSavesFetched(Status status, const std::vector<Record>& records) {
    // Raised as a success with an empty but incomplete list, so that listeners don't take the
    // absent records for deleted ones.
    if (status == Status::InternalError) return OnCloudDataListDownloaded.Raise({{}, false});
    if (status != Status::Success) {
        return Refuse(OnCloudDataListDownloaded, "OnAllSavesFetched: " + EnumeratorName(status));
    }
    // Here the empty list is complete. It has to be answered at once: with no record to open, no
    // callback would ever bring the counter to 0.
    if (records.empty()) return OnCloudDataListDownloaded.Raise({{}, true});

    // All of this must be set before the first open, because CloudProxyOpenedForList changes it.
    // The counter starts at the full number, so an early answer cannot bring it to 0 while records
    // are still to be opened.
    synchronisedOnCloudDatas.clear();
    unopenableNames.clear();
    asyncWaitingOn = static_cast<int>(records.size());
    allOpened = true;
    for (const auto& record : records) {
        OpenCloudProxy(record.name, std::bind_front(&AndCloudPlatform::CloudProxyOpenedForList, this));
    }
}

// Counts every answer, failed ones too, and raises the list on the last. With three records
// answering Success, BadInputError and another error, the counter goes 2, 1, 0 and the list holds
// one record and one unopenable name, and is incomplete.
void AndCloudPlatform::CloudProxyOpenedForList(Status status, const Record& record) {
    if (status == Status::Success) {
        synchronisedOnCloudDatas.push_back(std::make_shared<AndOnCloudData>(record));
    } else if (status == Status::BadInputError) {
        // The service has it, but not as a record: the list still tells which profiles have something there.
        unopenableNames.push_back(record.name);
    } else {
        // This name appears in neither list, so the whole list has to be marked incomplete.
        allOpened = false;
    }
    // Below 0 there were more answers than records; the list has been raised already and is not
    // raised again.
    if (--asyncWaitingOn < 0) return Logging::LogError("Podtecenie noSynchronisedOnCloudDatasRemaining");
    if (asyncWaitingOn == 0) {
        OnCloudDataListDownloaded.Raise({synchronisedOnCloudDatas, allOpened, unopenableNames});
    }
}

void AndCloudPlatform::UploadOnCloud(const std::optional<std::string>& data, const std::string& name) {
    // Also guards the *data below, which is valid only once has_value() has been checked.
    if (const char* problem = UploadProblem(data.has_value(), !name.empty(), IsAuthenticated())) {
        return Refuse(OnCloudUploaded, std::string("UploadOnCloud: ") + problem);
    }
    OpenCloudProxy(
        name, std::bind_front(&UploadOnCloudProcess::CloudProxyOpenedForUpload, UploadOnCloudProcess{*data, *this}));
}

void AndCloudPlatform::DeleteFromCloud(const std::string& name) {
    // Refused before anything is opened, and the missing name is reported ahead of a missing
    // sign-in.
    if (name.empty()) return Refuse(OnCloudDeleted, "DeleteFromCloud: Parameter name is NULL or empty.");
    if (!IsAuthenticated()) return Refuse(OnCloudDeleted, "DeleteFromCloud: Not Authenticated.");
    OpenCloudProxy(name, std::bind_front(&AndCloudPlatform::CloudProxyOpenedForDelete, this));
}

void AndCloudPlatform::CloudProxyOpenedForDelete(Status status, const Record& record) {
    // If the record can't be opened, nothing is deleted and the listener gets the status by name.
    if (status != Status::Success)
        return Refuse(OnCloudDeleted, "CloudProxyOpenedForDelete: " + EnumeratorName(status));
    service.Delete(record);
    // The name comes from the opened record, not from the request.
    OnCloudDeleted.Raise(OnCloudDeletedResponse(record.name));
}

}  // namespace KVT::Zelph::Core::CloudSave
