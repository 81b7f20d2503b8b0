#pragma once
// How often and how far apart a failed server request is tried again. A
// request gets at most kMaxAttempts tries; the waits between them double
// from half a second up to half a minute of real time, so the tries span
// about half an hour and a server that is down for a moment loses nothing.
// Real time, so a paused game (time scale 0) still reaches the server.

namespace NetRetry {

inline constexpr int kMaxAttempts = 61;
inline constexpr float kFirstDelaySeconds = 0.5f;
inline constexpr float kMaxDelaySeconds = 30.0f;
// After this many failed sign-in tries (about 1.5 s of waits when the server
// refuses, up to a minute when it never answers) the pupil hears that the
// server is slow and may press again or play as guest; the tries go on.
inline constexpr int kTellPupilAfterFailures = 3;

// The wait before the next try after `failedAttempts` failures (1 or more).
float DelaySeconds(int failedAttempts);

} // namespace NetRetry
