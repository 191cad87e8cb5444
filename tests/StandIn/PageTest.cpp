#include "hosts/Headless/TemporaryFolder.h"
#include "standin/Server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <fstream>
#include <sys/socket.h>
#include <unistd.h>

namespace Tests {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The headers field begins with the status line, as Exchange cuts the reply only at the blank
// line. The lower case lets a test look for a header without minding how the server spells it.
struct RawReply
{
    int status = 0;
    std::string headers; ///< In lower case.
    std::string body;
};

// Overwrites a file that exists. The stream is a temporary that closes at the end of its
// statement, so the bytes are written out before the next line runs.
void Write(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

/// The page of a build: a file with a compressed copy, a file without, and one in a folder.
class PageTest : public testing::Test
{
protected:
    PageTest()
    {
        Write(Page() / "index.html", "<!doctype html>");
        Write(Page() / "index.html.gz", "gzipped page");
        // The length is given because the literal begins with a null byte, at which the string
        // would otherwise end, empty.
        Write(Page() / "bosswick.wasm", std::string("\0asm", 4));
        Write(Page() / "Sounds" / "Purr.ogg", "OggS");
        // It lies one folder above the page, so "/../secret.txt" would name it if the path were
        // simply joined to the page's folder.
        Write(_folder.Path() / "secret.txt", "nobody's business");
        _server.emplace(StandIn::Settings{.dataDir = _folder.Path() / "data", .pageDir = Page()});
    }

    std::filesystem::path Page() const { return _folder.Path() / "page"; }

    /// Sent as it stands, since an HTTP library would tidy the path.
    RawReply Get(const std::string& path, const std::string& acceptEncoding = "")
    {
        return Exchange("GET " + path + " HTTP/1.1\r\n" +
                        (acceptEncoding.empty() ? "" : "Accept-Encoding: " + acceptEncoding + "\r\n") + "\r\n");
    }

    /// The request's first lines, with their blank line at the end, and its body.
    RawReply Exchange(const std::string& head, const std::string& body = "")
    {
        const std::string address = _server->Address();
        const sockaddr_in to{.sin_family = AF_INET,
                             .sin_port =
                                 htons(static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)))),
                             .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        // The two added headers go right after the request line. In "GET / HTTP/1.1\r\n\r\n" the
        // first line end is at 14, so they go in at 16, and the blank line still closes the head.
        const std::size_t firstLine = head.find("\r\n") + 2;
        const std::string request =
            head.substr(0, firstLine) + "Host: 127.0.0.1\r\nConnection: close\r\n" + head.substr(firstLine) + body;
        EXPECT_EQ(send(connection, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
        std::string whole;
        char chunk[4096];
        // Reads until the server closes the connection, which the Connection: close header asks
        // for. On a connection that stays open, this loop would go on waiting.
        for (ssize_t got = 0; (got = recv(connection, chunk, sizeof chunk, 0)) > 0;)
            whole.append(chunk, static_cast<std::size_t>(got));
        close(connection);

        const std::size_t end = whole.find("\r\n\r\n");
        // "HTTP/1.1 200 OK" gives 200, the three characters after the first space. An empty reply
        // makes std::stoi throw, which fails the test.
        RawReply reply{std::stoi(whole.substr(whole.find(' ') + 1, 3)), whole.substr(0, end), whole.substr(end + 4)};
        // The parameter is unsigned because std::tolower is undefined for a negative char.
        std::ranges::transform(reply.headers, reply.headers.begin(), [](unsigned char c) { return std::tolower(c); });
        return reply;
    }

    // Declared before the server and so destroyed after it: the folder outlasts the server that
    // uses it.
    Hosts::TemporaryFolder _folder;
    std::optional<StandIn::Server> _server;
};

TEST_F(PageTest, ItServesThePageBesideItsOwnFilesAndTheNetwork)
{
    const RawReply page = Get("/");
    EXPECT_EQ(page.body, "<!doctype html>");
    EXPECT_THAT(page.headers, HasSubstr("content-type: text/html; charset=utf-8"));
    EXPECT_THAT(Get("/bosswick.wasm").headers, HasSubstr("content-type: application/wasm"));
    // This file has no compressed copy, so the reply is plain although gzip is accepted, and it
    // carries no Vary header.
    const RawReply sound = Get("/Sounds/Purr.ogg", "gzip");
    EXPECT_EQ(sound.body, "OggS");
    EXPECT_THAT(sound.headers, AllOf(HasSubstr("content-type: audio/ogg"), Not(HasSubstr("content-encoding")),
                                     Not(HasSubstr("vary"))));

    EXPECT_THAT(Get("/php/PurrweedBosswick/og/OGGoldfish.html").body, HasSubstr("og:product"));
    const RawReply script = Get("/social/page/bosswick-social.js");
    EXPECT_THAT(script.body, HasSubstr("BosswickSocial"));
    EXPECT_THAT(script.headers, HasSubstr("content-type: text/javascript"));
    EXPECT_THAT(Get("/social/page/bosswick-social.css").headers, HasSubstr("content-type: text/css"));
    EXPECT_EQ(Get("/social/signin").status, 405);
    EXPECT_EQ(Get("/php/PurrweedBosswick/AccountInfo.php").status, 400);
}

TEST_F(PageTest, TheCompressedCopyGoesToThoseWhoTakeIt)
{
    // The coding's name counts in either case, a star stands for gzip, and a quality of 0 refuses
    // it. A refusal by name outweighs the star, as the last pair shows.
    for (const auto& [accepted, isCompressed] :
         std::vector<std::pair<std::string, bool>>{{"gzip, deflate, br", true},
                                                   {"br;q=1.0, GZIP;q=0.5", true},
                                                   {"*", true},
                                                   {"", false},
                                                   {"deflate, br", false},
                                                   {"gzip;q=0", false},
                                                   {"*, gzip;q=0", false}}) {
        const RawReply reply = Get("/index.html", accepted);
        EXPECT_EQ(reply.body, isCompressed ? "gzipped page" : "<!doctype html>") << accepted;
        EXPECT_EQ(reply.headers.find("content-encoding: gzip") != std::string::npos, isCompressed) << accepted;
        // Expected on the plain reply too, or a cache could hand one form to a client that asked
        // for the other.
        EXPECT_THAT(reply.headers, HasSubstr("vary: accept-encoding")) << accepted;
        EXPECT_THAT(reply.headers, HasSubstr("content-type: text/html")) << accepted;
    }
}

TEST_F(PageTest, ItKnowsOnlyTheFilesThatItReadAtStart)
{
    Write(Page() / "later.js", "too late");
    Write(Page() / "index.html", "changed");
    EXPECT_EQ(Get("/").body, "<!doctype html>");
    // Climbs out of the folder by plain and by encoded dots and slashes, then a folder and two
    // untidy spellings of a real file. None is a name that was read at start, so all get 404.
    for (const char* path : {"/later.js", "/missing.js", "/../secret.txt", "/%2e%2e/secret.txt",
                             "/Sounds/../../secret.txt", "/Sounds/%2E%2E/%2e%2e/secret.txt", "/..%2Fsecret.txt",
                             "//secret.txt", "/Sounds/", "/index.html/", "/./index.html"}) {
        const RawReply reply = Get(path);
        EXPECT_EQ(reply.status, 404) << path;
        EXPECT_THAT(reply.body, Not(HasSubstr("business"))) << path;
    }
}

TEST_F(PageTest, ThePagesScriptMayShowTheTokenInAHeaderAlone)
{
    const std::string form = "app_id=1&scope=public_profile&granted=public_profile";
    const RawReply signIn =
        Exchange("POST /social/signin HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                 "Content-Length: " +
                     std::to_string(form.size()) + "\r\n\r\n",
                 form);
    const std::string token = nlohmann::json::parse(signIn.body).at("access_token");
    // The header brings its own line end, so an empty string sends the request without an
    // Authorization header.
    const auto me = [&](const std::string& header) {
        return Exchange("GET /graph/me?fields=id HTTP/1.1\r\n" + header + "\r\n");
    };
    EXPECT_THAT(me("Authorization: Bearer " + token + "\r\n").body, HasSubstr("100001"));
    // One digit off, whatever the first one is.
    const std::string forged = (token[0] == '0' ? "1" : "0") + token.substr(1);
    // In turn: no header, the scheme without a token, a wrong token, and the right token without
    // its scheme.
    for (const std::string& refused :
         std::vector<std::string>{"", "Authorization: Bearer\r\n", "Authorization: Bearer " + forged + "\r\n",
                                  "Authorization: " + token + "\r\n"})
        EXPECT_EQ(me(refused).status, 401) << refused;
}

TEST_F(PageTest, AFolderThatIsNoPageStopsTheStart)
{
    // The compressed copy stays in the folder, so this also shows that it does not stand in for
    // the plain index.html.
    std::filesystem::remove(Page() / "index.html");
    const auto start = [&] { StandIn::Server({.dataDir = _folder.Path() / "other", .pageDir = Page()}); };
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("has no index.html")));
    const auto missing = [&] {
        StandIn::Server({.dataDir = _folder.Path() / "other", .pageDir = _folder.Path() / "no"});
    };
    EXPECT_THROW(missing(), std::filesystem::filesystem_error);
}

} // namespace
} // namespace Tests
