#pragma once
// The administration commands run as a teacher runs them, on a real
// database file in a folder the command makes.
#include "server/PlatformCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ZarvoPlatformTest {

class CliFixture : public ::testing::Test {
protected:
  struct Outcome {
    int status;
    std::string out;
    std::string err;
  };

  Outcome Run(std::vector<std::string> args, const std::string& input = "") {
    args.push_back("--db");
    args.push_back(Database());
    std::istringstream in(input);
    std::ostringstream out, err;
    int status = ZarvoPlatform::RunPlatformCommand(args, {in, out, err, false}, [] {});
    return {status, out.str(), err.str()};
  }

  std::string Database() const { return (folder.Path() / "school" / "platform.sqlite3").string(); }

  ZarvoTest::TempFolder folder;
};

} // namespace ZarvoPlatformTest
