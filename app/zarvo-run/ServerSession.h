#pragma once
// zarvo-run --server URL --sign-in LOGIN: signs in to a school platform (or
// the bundled server) the way the game does, password read from standard
// input, and prints what the game learned as one JSON object:
//   {"user": {"loginId", "userNo", "isGuest", "lastStage"}, "stars": {progress document}}
// With --cleared S-L --stars N (and --seconds, --blocks) it then reports a
// clear of that level as the level screen does (the clear, the stars, the
// attempt) before it prints. The sign-in key and the password are never
// printed.
namespace ZarvoRun {

// The exit code: 0 signed in, 1 refused or unreachable, 2 a usage error.
int RunServerSession(int argc, char** argv);
bool WantsServerSession(int argc, char** argv);

} // namespace ZarvoRun
