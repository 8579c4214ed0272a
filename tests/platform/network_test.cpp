// HEAD requests against a server on loopback, and the check on outbound links.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/curl_network.h"
#include "platform/links.h"
#include "support/temp_folder.h"

namespace pier {
namespace {

class Head : public testing::Test {
protected:
    Head() {
        // Makes curl go straight to loopback even where the environment names a proxy.
        setenv("no_proxy", "*", 1);
        // The port is left at zero, so the kernel picks a free one and getsockname reads it back
        // for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~Head() override { close(listener); }

    // Has no limit of its own, so it ends only once the request succeeds, fails or times out.
    static HeadReply await(HeadRequest& request) {
        while (!request.poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return *request.poll();
    }

    // Plays the server on the test's own thread. accept and recv block before the first poll, so
    // the request must connect and send without being polled.
    HeadReply answered_with(const std::string& response) {
        const auto request = network.head(url, 30);
        const int client = accept(listener, nullptr, nullptr);
        // One byte is held back from recv so that the text stays null-terminated.
        char received[1024] = {};
        recv(client, received, sizeof received - 1, 0);
        EXPECT_THAT(received, testing::StartsWith("HEAD / "));
        EXPECT_FALSE(request->poll());
        // MSG_NOSIGNAL turns a client that has already hung up into an error here, where SIGPIPE
        // would end the test program.
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
        close(client);
        return await(*request);
    }

    CurlNetwork network;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
};

TEST_F(Head, GivesTheDateWhenThereIsAReadableOne) {
    EXPECT_EQ(answered_with("HTTP/1.1 200 OK\r\nDate: Sun, 09 Sep 2001 01:46:40 GMT\r\n\r\n").date,
              UtcTime::from_seconds(1'000'000'000));
    // A missing or unreadable date leaves the request a success, only without a date.
    for (const char* response : {"HTTP/1.1 200 OK\r\n\r\n", "HTTP/1.1 200 OK\r\nDate: soon\r\n\r\n"}) {
        const HeadReply reply = answered_with(response);
        EXPECT_TRUE(reply.ok);
        EXPECT_FALSE(reply.date);
    }
}

TEST_F(Head, AnErrorStatusATimeOutAndAnotherProtocolFail) {
    const HeadReply refused = answered_with("HTTP/1.1 503 Busy\r\nDate: Sun, 09 Sep 2001 01:46:40 GMT\r\n\r\n");
    EXPECT_FALSE(refused.ok);
    EXPECT_THAT(refused.error, testing::HasSubstr("503"));
    // Nobody calls accept here: the kernel completes the connection from the listen backlog, and
    // the request then waits for an answer until its 0.1 seconds run out.
    EXPECT_THAT(await(*network.head(url, 0.1f)).error, testing::HasSubstr("timed out"));
    EXPECT_FALSE(await(*network.head("file:///dev/null", 5)).ok);
}

// A server with a certificate of its own making, as a stranger in the middle would have.
TEST_F(Head, AServerThatCannotProveWhoItIsIsRefused) {
    const TempFolder folder;
    const std::string key = folder.path() / "key.pem", certificate = folder.path() / "certificate.pem";
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
        "subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + certificate + " 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);

    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    // Frees the port for openssl to take over. The -1 keeps the destructor from closing a
    // descriptor number that may since have been given to something else.
    close(std::exchange(listener, -1));
    const std::string port = std::to_string(ntohs(address.sin_port));
    const char* words[] = {"openssl",           "s_server", "-quiet",    "-accept", port.c_str(), "-cert",
                           certificate.c_str(), "-key",     key.c_str(), "-www",    nullptr};
    pid_t server = 0;
    ASSERT_EQ(posix_spawnp(&server, words[0], nullptr, nullptr, const_cast<char**>(words), environ), 0);
    // Waits until the server accepts connections, for 500 tries 10 ms apart, or about 5 seconds.
    for (int tries = 0; tries < 500; ++tries) {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        const bool is_up = connect(probe, reinterpret_cast<sockaddr*>(&address), size) == 0;
        close(probe);
        if (is_up) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    const HeadReply reply = await(*network.head("https://127.0.0.1:" + port + "/", 10));
    // The server is stopped and reaped before the checks, and before the folder with its key goes
    // away.
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    EXPECT_FALSE(reply.ok);
    EXPECT_THAT(reply.error, testing::HasSubstr("certificate"));
}

TEST_F(Head, AbandoningARequestHangsUp) {
    // The hour-long limit rules out a time-out as the cause of the hang-up.
    auto request = network.head(url, 3600);
    const int client = accept(listener, nullptr, nullptr);
    request.reset();
    char received[1024];
    // Takes whatever part of the request has arrived, without blocking if there is none, so that
    // the next recv can return 0, which means the peer closed the connection.
    recv(client, received, sizeof received, MSG_DONTWAIT);
    EXPECT_EQ(recv(client, received, sizeof received, 0), 0);
    close(client);
}

TEST(Links, OnlyWebAndMailAddressesAreSafe) {
    for (const char* url :
         {"http://example.org", "https://example.org/?a=1&b=2", "mailto:a@example.org?subject=A%20B"}) {
        EXPECT_TRUE(is_safe_link(url)) << url;
    }
    // An accepted scheme is not enough: a missing host, a space or a trailing newline is refused
    // too.
    for (const char* url :
         {"", "https://", "file:///etc/passwd", "javascript:x", "--help", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(is_safe_link(url)) << url;
    }
}

}  // namespace
}  // namespace pier
