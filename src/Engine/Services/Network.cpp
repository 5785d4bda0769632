/*
 * Sends forms over HTTP and mail over SMTP with libcurl. Both fill a Transfer, whose Run blocks
 * until the exchange ends and gives an error text, empty on success. Forms run on a thread of
 * their own: PostOver sets up the transfer, starts the thread and has AnswerWhen wait for its
 * `done` flag before the caller's answer is called. Send runs on the caller's thread and returns
 * the error directly.
 */
#include "Engine/Services/Network.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

#include "Engine/Services/Deployment.h"
#include "Engine/Services/Service.h"
#include "Engine/Text/Strings.h"

namespace Engine {
namespace {

constexpr long submissionPort = 587;

/// One exchange with a server. It is set up on the main thread, and may be run on any.
class Transfer {
public:
    Transfer(const std::string& address, const char* protocols) {
        const auto& deployment = Deployment::Current();
        Set(CURLOPT_URL, address.c_str());
        Set(CURLOPT_PROTOCOLS_STR, protocols);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Seconds to milliseconds: the default of 30 gives 30000. This limits the whole transfer,
        // not just connecting.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(deployment.timeOut * 1000));
        // Without this curl may use signals for its time-outs, which does not work with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // curl keeps this pointer and writes to it during the transfer, which is one reason why a
        // Transfer cannot be copied.
        Set(CURLOPT_ERRORBUFFER, detail);
        // Drops the reply's body, which curl would otherwise print to standard output. Returning
        // less than the full size would abort the transfer.
        Set(
            CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
        if (deployment.certificateFile.empty()) return;
        Set(CURLOPT_CAINFO, deployment.certificateFile.c_str());
        // The file given replaces the system's certificates; without this line curl's default
        // folder would still count too.
        Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first, since it still refers to the parts and lists freed after it.
        curl_easy_cleanup(handle);
        curl_mime_free(parts);
        for (curl_slist* list : lists) curl_slist_free_all(list);
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        // The function is variadic and converts nothing, so the value must have the very type the
        // option expects: 1L and not 1, and a typed null pointer. curl copies most texts, so a
        // temporary's c_str() will do, but not lists.
        curl_easy_setopt(handle, option, value);
    }

    void SetLines(CURLoption option, std::initializer_list<std::string> lines) {
        curl_slist* list = nullptr;
        for (const auto& line : lines) {
            // Line breaks become spaces, so that a subject with a break in it cannot start another
            // header line.
            list = curl_slist_append(list, ReplaceAll(ReplaceAll(line, "\r", " "), "\n", " ").c_str());
        }
        // curl does not copy the list, so it is stored here until the destructor.
        Set(option, lists.emplace_back(list));
    }

    curl_mimepart* AddPart(const std::string& bytes) {
        if (!parts) parts = curl_mime_init(handle);
        curl_mimepart* part = curl_mime_addpart(parts);
        // The bytes are copied, so the caller's text need not outlive this call.
        curl_mime_data(part, bytes.data(), bytes.size());
        return part;
    }

    curl_mimepart* AddPart(const Attachment& attachment) {
        curl_mimepart* part = AddPart(attachment.bytes);
        curl_mime_filename(part, attachment.fileName.c_str());
        curl_mime_type(part, attachment.contentType.c_str());
        return part;
    }

    /// Gives the error, or an empty text.
    std::string Run(std::stop_token stop = {}) {
        if (parts) Set(CURLOPT_MIMEPOST, parts);
        // Progress is off by default, and the function below, which is how a stop is noticed,
        // would then not be called.
        Set(CURLOPT_NOPROGRESS, 0L);
        // Points to the parameter, which lives until the blocking call below has returned. A
        // default token never asks to stop.
        Set(CURLOPT_XFERINFODATA, &stop);
        Set(
            CURLOPT_XFERINFOFUNCTION, +[](void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
                // True becomes 1, and anything but 0 makes curl abort the transfer with an error.
                return static_cast<std::stop_token*>(token)->stop_requested();
            });
        const CURLcode result = curl_easy_perform(handle);
        if (result != CURLE_OK) return detail[0] ? detail : curl_easy_strerror(result);
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        // Redirects are not followed, so a 302 counts as an error. An SMTP success such as 250
        // passes as a 200 does.
        return status < 300 ? "" : fmt::format("The server answered {}", status);
    }

private:
    CURL* handle = curl_easy_init();
    curl_mime* parts = nullptr;
    std::vector<curl_slist*> lists;
    char detail[CURL_ERROR_SIZE] = {};
};

struct BackgroundPost {
    BackgroundPost(const std::string& address, const char* protocols) : transfer(address, protocols) {}

    Transfer transfer;
    std::string error;
    // Set after `error` is written, so whoever sees it true may read the error without a lock.
    std::atomic<bool> done = false;
    std::jthread thread;  ///< Last, so that quitting stops it while the rest still stands.
};

std::string Escape(const std::string& text) {
    // curl allocates the text, so curl_free must release it. "a b&c" becomes "a%20b%26c", which
    // keeps '&' and '=' free to separate the pairs.
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

void Fill(Transfer& transfer, const Form& form) {
    // Without files the form is sent URL-encoded; with files, each field and file becomes a part
    // of a multipart body.
    if (form.files.empty()) {
        std::vector<std::string> pairs;
        pairs.reserve(form.fields.size());
        for (const auto& field : form.fields) pairs.push_back(Escape(field.name) + "=" + Escape(field.value));
        // The copying option is needed, as the joined text is gone after this line.
        transfer.Set(CURLOPT_COPYPOSTFIELDS, Join(pairs, "&").c_str());
        return;
    }
    for (const auto& field : form.fields) curl_mime_name(transfer.AddPart(field.value), field.name.c_str());
    for (const auto& file : form.files) curl_mime_name(transfer.AddPart(file.attachment), file.name.c_str());
}

void PostOver(const char* protocols, const std::string& address, const Form& form,
              std::function<void(const std::string&)> answer) {
    if (address.empty()) return AnswerLater([answer = std::move(answer)] { answer("No server is set"); });
    const auto post = std::make_shared<BackgroundPost>(address, protocols);
    Fill(post->transfer, form);
    // The thread gets a plain pointer, while the callbacks below share ownership. If it owned a
    // share, the last one could be released on the thread itself, which would then have to join
    // itself. When the callbacks are dropped early, the jthread requests a stop and waits, so the
    // pointer stays valid.
    post->thread = std::jthread([running = post.get()](std::stop_token stop) {
        running->error = running->transfer.Run(std::move(stop));
        running->done = true;
    });
    AnswerWhen([post] { return post->done.load(); }, [post, answer = std::move(answer)] { answer(post->error); });
}

}  // namespace

void Post(const std::string& address, const Form& form, std::function<void(const std::string&)> answer) {
    PostOver("http,https", address, form, std::move(answer));
}

void PostPrivately(const std::string& address, const Form& form, std::function<void(const std::string&)> answer) {
    // curl refuses an address with any other protocol, so the form is not sent unencrypted.
    PostOver("https", address, form, std::move(answer));
}

std::string Send(const Mail& mail) {
    const auto& account = Deployment::Current();
    if (account.mailServer.empty() || account.mailSender.empty() || account.mailRecipient.empty()) {
        return "No mail account is set";
    }
    Transfer transfer("smtp://" + account.mailServer, "smtp");
    // A colon in the setting means that it names its own port.
    if (!Contains(account.mailServer, ":")) transfer.Set(CURLOPT_PORT, submissionPort);
    // The connection must switch to TLS before the login, or the transfer fails.
    transfer.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    // Taken from the environment, not from the deployment file. If it is not set, the login is
    // tried with an empty password.
    const char* password = std::getenv("ZELPH_MAIL_PASSWORD");
    transfer.Set(CURLOPT_USERNAME, account.mailSender.c_str());
    transfer.Set(CURLOPT_PASSWORD, password ? password : "");
    transfer.Set(CURLOPT_MAIL_FROM, account.mailSender.c_str());
    transfer.SetLines(CURLOPT_MAIL_RCPT, {account.mailRecipient});
    // The recipient above tells the server where to deliver; these lines are what the mail itself
    // shows.
    transfer.SetLines(CURLOPT_HTTPHEADER,
                      {"From: " + account.mailSender, "To: " + account.mailRecipient, "Subject: " + mail.subject});

    curl_mimepart* body = transfer.AddPart(mail.body);
    curl_mime_type(body, "text/plain; charset=utf-8");
    // Base64 lets long lines and bytes beyond ASCII through servers that accept neither.
    curl_mime_encoder(body, "base64");
    for (const auto& attachment : mail.attachments) curl_mime_encoder(transfer.AddPart(attachment), "base64");
    return transfer.Run();
}

}  // namespace Engine
