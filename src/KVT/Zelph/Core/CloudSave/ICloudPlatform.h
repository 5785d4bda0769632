#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"

namespace KVT::Zelph::Core::CloudSave {

class IOnCloudData;

struct CloudError {
    std::string message;
};

/// The answer to a request. One that has an error has no result.
class Response {
public:
    Response() = default;
    explicit Response(CloudError error) : error(std::move(error)) {}

    const std::optional<CloudError>& Error() const { return error; }
    bool IsSucceeded() const { return !error; }

private:
    std::optional<CloudError> error;
};

class OnCloudDataListDownloadedResponse : public Response {
public:
    using List = std::vector<std::shared_ptr<IOnCloudData>>;

    using Response::Response;
    OnCloudDataListDownloadedResponse(List records, bool complete, std::vector<std::string> unopenable = {})
        : onCloudDataList(std::move(records)), complete(complete), unopenable(std::move(unopenable)) {}

    List OnCloudDataList() const { return onCloudDataList; }
    /// Only in a complete list does a record's absence mean that it was deleted.
    bool IsComplete() const { return complete; }
    /// The names under which the service holds something that cannot be opened as a record. They are not absent.
    const std::vector<std::string>& UnopenableNames() const { return unopenable; }

private:
    List onCloudDataList;
    bool complete = false;
    std::vector<std::string> unopenable;
};

/// An answer about one record.
class RecordResponse : public Response {
public:
    using Response::Response;
    explicit RecordResponse(std::shared_ptr<IOnCloudData> record) : onCloudData(std::move(record)) {}

    const std::shared_ptr<IOnCloudData>& OnCloudData() const { return onCloudData; }

private:
    std::shared_ptr<IOnCloudData> onCloudData;
};

class OnCloudDataDownloadedResponse : public RecordResponse {
public:
    using RecordResponse::RecordResponse;
};

class OnCloudUploadedResponse : public RecordResponse {
public:
    using RecordResponse::RecordResponse;
};

class OnCloudDeletedResponse : public Response {
public:
    using Response::Response;
    explicit OnCloudDeletedResponse(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

private:
    std::string name;
};

/// A record in the cloud.
class IOnCloudData {
public:
    virtual ~IOnCloudData() = default;

    virtual const std::string& Name() const = 0;
    virtual bool IsDataDownloaded() const = 0;
    /// Empty until downloaded.
    virtual const std::string& Data() const = 0;
    /// Only a record that came in a list answers.
    virtual void DownloadData() = 0;

    Engine::Event<const OnCloudDataDownloadedResponse&> OnCloudDataDownloaded;
};

/// The cloud as the synchronisation sees it. Each request is answered once through its event: in a later frame, or
/// inside the call when it is refused.
class ICloudPlatform {
public:
    virtual ~ICloudPlatform() = default;

    virtual bool IsAuthenticated() const = 0;
    /// Tells one account's records from another's.
    virtual std::string Account() const = 0;
    virtual void Authenticate() = 0;
    virtual void SignOut() = 0;

    /// One such request at a time.
    virtual void DownloadOnCloudDataList() = 0;
    virtual void UploadOnCloud(const std::optional<std::string>& data, const std::string& name) = 0;
    virtual void DeleteFromCloud(const std::string& name) = 0;

    virtual void OnDestroy() = 0;

    Engine::Event<const Response&> OnAuthenticationFinished;
    Engine::Event<const OnCloudDataListDownloadedResponse&> OnCloudDataListDownloaded;
    Engine::Event<const OnCloudUploadedResponse&> OnCloudUploaded;
    Engine::Event<const OnCloudDeletedResponse&> OnCloudDeleted;
};

}  // namespace KVT::Zelph::Core::CloudSave
