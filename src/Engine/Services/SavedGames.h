#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Named records of bytes that follow the player from device to device. Reach it with Service<SavedGames>().
/// Each request is answered once, in a later frame.
class SavedGames {
public:
    enum class Status { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
    enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
    enum class ConflictStrategy { UseOriginal, UseUnmerged };

    struct Record {
        std::string name;
        bool isOpen = false;  ///< Only an open record can be read, committed or deleted.
    };

    /// Chooses between two versions of a record. Their bytes are given only if they were prefetched.
    using ConflictResolver = std::function<ConflictStrategy(const std::string& original, const std::string& unmerged)>;

    struct OpenOptions {
        DataSource source = DataSource::ReadNetworkOnly;
        ConflictStrategy strategy = ConflictStrategy::UseUnmerged;
        ConflictResolver resolver = {};  ///< When set, it is asked in place of the strategy.
        bool prefetchOnConflict = false;
    };

    template <class Result>
    using Answer = std::function<void(Status, const Result&)>;

    static std::unique_ptr<SavedGames> ForDesktop();
    virtual ~SavedGames() = default;

    virtual void SignIn(std::function<void(bool signedIn)> answer) = 0;
    virtual void SignOut() = 0;
    /// Tells one store of records from another. Empty while signed out.
    virtual std::string Account() const = 0;

    /// Every record that has been committed, none of them open.
    virtual void FetchAll(DataSource source, Answer<std::vector<Record>> answer) = 0;
    /// Works for a name that has no record yet, too. A listed name that holds no record that can be opened is answered
    /// with BadInputError, as a name that cannot be one is.
    virtual void Open(const std::string& name, const OpenOptions& options, Answer<Record> answer) = 0;
    virtual void Read(const Record& record, Answer<std::string> answer) = 0;
    /// Replaces the bytes whole. The answer's record is closed.
    virtual void Commit(const Record& record, std::string bytes, Answer<Record> answer) = 0;
    virtual void Delete(const Record& record) = 0;
};

}  // namespace Engine
