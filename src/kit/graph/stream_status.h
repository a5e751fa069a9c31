// What a stream from the network tells the player while it plays: how far
// the connection has come, what the station says of itself and of the song
// on air, and what went wrong. Plain data: the graph fills it in, the
// player shows it.
#pragma once

#include <string>

enum class StreamPhase {
  kConnecting,    // the server was asked; nothing has come yet
  kBuffering,     // data comes, not yet enough to play (bufferPercent)
  kPlaying,
  kReconnecting,  // the stream was lost; another attempt follows
  kFailed,        // given up: problem says why
};

enum class StreamProblem {
  kNone,
  kUnreachable,       // nothing answers at the host's address: refused, no route
  kHostUnknown,       // the host's name does not resolve
  kNoAnswer,          // no answer within the time-out
  kHttpStatus,        // the server answered with an error (httpStatus)
  kTooManyRedirects,  // redirected on and on
  kCertificate,       // the server's TLS certificate is not trusted (certificate)
  kStalled,           // data stopped coming for the time-out
  kDropped,           // the server closed the connection
  kNotMedia,          // what came is nothing the graph can play
  kOther,
};

enum class CertificateProblem {
  kNone,
  kUnknownAuthority,  // self-signed, or signed by nobody the system trusts
  kWrongHost,         // made out to another name
  kExpired,
  kNotYetValid,
  kRevoked,
  kInsecure,          // signed with a broken algorithm
  kOther,
};

struct StreamStatus {
  StreamPhase phase = StreamPhase::kConnecting;
  int bufferPercent = 0;
  std::string station;  // the station's name (icy-name)
  std::string genre;
  std::string title;    // the song on air (StreamTitle), or the file's title
  std::string artist;   // when the stream names it apart from the title
  int bitrateKbps = 0;
  StreamProblem problem = StreamProblem::kNone;
  int httpStatus = 0;   // the last status the server answered; 0 before any
  CertificateProblem certificate = CertificateProblem::kNone;
  int reconnectAttempt = 0;  // 1, 2, ... while reconnecting
};
