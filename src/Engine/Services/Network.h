#pragma once

#include <functional>
#include <string>
#include <vector>

// A peer's certificate and name are always verified, and every request ends within the deployment's time-out.
namespace Engine {

struct Attachment {
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

/// Goes as multipart data when it has a file, else URL-encoded.
struct Form {
    struct Field {
        std::string name;
        std::string value;
    };
    struct File {
        std::string name;
        Attachment attachment;
    };

    std::vector<Field> fields;
    std::vector<File> files;
};

/// Posts over HTTP or HTTPS in the background. The answer comes in a later frame, and is empty when the server took the
/// form. An empty address sends nothing and is answered with an error.
void Post(const std::string& address, const Form& form, std::function<void(const std::string& error)> answer);
/// The same over HTTPS only, for what must not travel in the clear: any other address is answered with an error.
void PostPrivately(const std::string& address, const Form& form, std::function<void(const std::string& error)> answer);

struct Mail {
    std::string subject;
    std::string body;
    std::vector<Attachment> attachments;
};

/// Sends from the deployment's account to its recipient, over TLS or not at all, and waits for the server. Gives the
/// error, or an empty text once the mail is accepted.
std::string Send(const Mail& mail);

}  // namespace Engine
