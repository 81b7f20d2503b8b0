// Nobody needs an account to send the server a request, so no request may
// cost it more memory than a few forms: bodies that never end, packed
// bodies and heads of thousands of lines are refused as they arrive.
#include "GatedServerFixture.h"

#include <zlib.h>

namespace ZarvoPlatformTest {
namespace {

class RequestLimitsTest : public GatedServerFixture {
protected:
  void SetUp() override { StartServer(); }
};

constexpr const char* kLoginHead = "POST /api/game/login HTTP/1.1\r\nHost: 127.0.0.1\r\n";

// `plain` packed the way a Content-Encoding names it (zlib's window bits:
// 15 + 16 a gzip member, 15 a zlib stream as HTTP's "deflate").
std::string Packed(const std::string& plain, int windowBits) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
  std::string packed(deflateBound(&stream, plain.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
  stream.avail_in = static_cast<uInt>(plain.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

struct EndlessBody {
  const char* name;
  std::string headers; // after the request line and Host
  std::string piece;   // sent again and again; the body never ends
};

TEST_F(RequestLimitsTest, ABodyThatNeverEndsIsRefusedWhileItArrives) {
  const std::string bytes(16 * 1024, 'a');
  const std::vector<EndlessBody> bodies = {
      {"chunked", "Transfer-Encoding: chunked\r\n\r\n", "4000\r\n" + bytes + "\r\n"},
      {"a length of a terabyte", "Content-Length: 1000000000000\r\n\r\n", bytes},
      {"no length at all", "\r\n", bytes},
  };
  for (const EndlessBody& body : bodies) {
    RawConnection client(server->Port());
    ASSERT_TRUE(client.Send(std::string(kLoginHead) + "Content-Type: application/x-www-form-urlencoded\r\n" +
                            body.headers));
    // Four megabytes at most, and never the body's end: the server must
    // answer before it, having read no more than its cap.
    for (std::size_t sent = 0; sent < 4 * 1024 * 1024 && !client.AnswerWaiting(); sent += body.piece.size())
      if (!client.Send(body.piece)) break;
    std::string answer = client.ReadUntilClosed(std::chrono::milliseconds(3000));
    EXPECT_EQ(StatusOf(answer), 413) << body.name << ": " << answer.substr(0, 200);
  }
}

TEST_F(RequestLimitsTest, APackedBodyIsRefusedUnopened) {
  // A megabyte of one letter packs into about a kilobyte; a gigabyte into one megabyte.
  const std::string plain(1024 * 1024, 'a');
  struct Case {
    const char* encoding;
    std::string body;
    int status;
  };
  const std::vector<Case> cases = {
      {"gzip", Packed(plain, 15 + 16), 415},
      {"deflate", Packed(plain, 15), 415},
      {"br", std::string("\x1b\xff\xff\xff", 4), 415},
      {"identity", "loginId=mina", 200},
  };
  for (const Case& sent : cases) {
    RawConnection client(server->Port());
    ASSERT_TRUE(client.Send(std::string(kLoginHead) + "Content-Type: text/plain\r\nContent-Encoding: " +
                            sent.encoding + "\r\nContent-Length: " + std::to_string(sent.body.size()) +
                            "\r\nConnection: close\r\n\r\n" + sent.body));
    std::string answer = client.ReadUntilClosed(std::chrono::milliseconds(3000));
    EXPECT_EQ(StatusOf(answer), sent.status) << sent.encoding << ": " << answer.substr(0, 200);
  }
}

TEST_F(RequestLimitsTest, AHeadOfTooManyLinesOrBytesIsRefused) {
  std::string thousandLines;
  for (int i = 0; i < 1000; ++i) thousandLines += "X-Pad: 1\r\n";
  std::string fortyLongLines;
  for (int i = 0; i < 40; ++i) fortyLongLines += "X-Pad: " + std::string(4000, 'a') + "\r\n";
  std::string gamesOwn = "Accept: */*\r\nUser-Agent: zarvo\r\nAccept-Language: ko\r\n";
  struct Case {
    const char* name;
    std::string headers;
    int status;
  };
  const std::vector<Case> cases = {
      {"a thousand short lines", thousandLines, 431},
      {"forty four-kilobyte lines", fortyLongLines, 431},
      {"the game's own few", gamesOwn, 200},
  };
  for (const Case& sent : cases) {
    RawConnection client(server->Port());
    ASSERT_TRUE(client.Send(FormRequest("/api/game/login", "gameNo=18&loginId=mina&loginPw=hunter2",
                                        sent.headers + "Connection: close\r\n")));
    std::string answer = client.ReadUntilClosed(std::chrono::milliseconds(3000));
    EXPECT_EQ(StatusOf(answer), sent.status) << sent.name << ": " << answer.substr(0, 200);
  }
}

} // namespace
} // namespace ZarvoPlatformTest
