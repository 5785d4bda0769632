/*
 * Runs servers.py as a child process and talks to it over a socket pair, whose far end is the
 * child's standard input and output. The constructor waits for a line with the port, and Received
 * reads what the server has put into the shared folder.
 */
#include "Support/LocalServer.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "Support/WorldTest.h"

LocalServer::LocalServer(const std::string& kind) {
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    int ends[2];
    // Close-on-exec keeps the child from inheriting this side's end, which would stop it from
    // seeing the end of its input when the destructor closes the channel. The copies made by dup2
    // stay open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    channel = ends[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const auto script = WorldTest::ProjectFolder() + "/tests/Support/servers.py";
    // Debian's own Python, which has the mail server.
    const char* arguments[] = {"/usr/bin/python3", script.c_str(), kind.c_str(), folder.Path().c_str(), nullptr};
    posix_spawn(&process, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed, a child that exits without a word ends the read below instead of
    // blocking it.
    close(ends[1]);

    for (char digit = 0; read(channel, &digit, 1) == 1 && digit != '\n';) port += digit;
    EXPECT_NE(port, "") << "the " << kind << " server did not start";
}

LocalServer::~LocalServer() {
    // Closing comes before the wait, which has no time limit, so that the server sees its input
    // end.
    close(channel);
    if (process > 0) waitpid(process, nullptr, 0);
}

std::optional<std::string> LocalServer::Received(const std::string& name) const {
    const auto files = FilesUnder(folder.Path());
    return files.contains(name) ? std::optional(files.at(name)) : std::nullopt;
}
