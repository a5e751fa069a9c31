/*
 * Builds sentences from a failure's status by picking a reason, filling in the host and HTTP
 * status, and placing the result in an outer sentence. CertificateReason and Reason return
 * untranslated templates; ReasonText translates and fills them for Failed, ListFailed and
 * Reconnecting. The reasons are therefore fragments without a full stop. Refused stands apart and
 * works from a location's refusal instead.
 */
#include "ui/stream_notices.h"

#include "kit/base/user_notice.h"
#include "kit/text/translated_text.h"
#include "ui/playlist/remote_list.h"

namespace stream_notices {

namespace {

constexpr char kContext[] = "StreamNotices";

// A stream as a notice names it, kept to a line however long its address.
std::string Named(const std::string& url) { return user_notice::ShortName(location::DisplayName(url)); }

// Keeps what stands before the first slash: "radio.example.org/live" gives "radio.example.org".
// Without a slash, find returns npos and substr takes the whole name.
std::string Host(const std::string& url) {
  const std::string name = location::DisplayName(url);
  return user_notice::ShortName(name.substr(0, name.find('/')));
}

// QT_TRANSLATE_NOOP only marks a text for the translators and yields it unchanged; the translation
// happens in ReasonText, whose context has to match the one given here. %1 is the host.
const char* CertificateReason(CertificateProblem problem) {
  switch (problem) {
    case CertificateProblem::kUnknownAuthority:
      return QT_TRANSLATE_NOOP("StreamNotices", "the certificate of %1 is not trusted (self-signed, or from an "
                                                "authority this computer does not know)");
    case CertificateProblem::kWrongHost:
      return QT_TRANSLATE_NOOP("StreamNotices", "the certificate of %1 is made out to another name");
    case CertificateProblem::kExpired:
      return QT_TRANSLATE_NOOP("StreamNotices", "the certificate of %1 has expired");
    case CertificateProblem::kNotYetValid:
      return QT_TRANSLATE_NOOP("StreamNotices", "the certificate of %1 is not valid yet");
    case CertificateProblem::kRevoked:
      return QT_TRANSLATE_NOOP("StreamNotices", "the certificate of %1 was revoked");
    case CertificateProblem::kInsecure:
      return QT_TRANSLATE_NOOP("StreamNotices", "the certificate of %1 is signed in an insecure way");
    // Takes any problem without a case above, so that the notice still gets a reason.
    default:
      return QT_TRANSLATE_NOOP("StreamNotices", "the certificate of %1 is not valid");
  }
}

const char* Reason(const StreamStatus& status) {
  switch (status.problem) {
    case StreamProblem::kUnreachable:
      return QT_TRANSLATE_NOOP("StreamNotices", "nothing answers at %1");
    case StreamProblem::kHostUnknown:
      return QT_TRANSLATE_NOOP("StreamNotices", "the name %1 is not known");
    case StreamProblem::kNoAnswer:
      return QT_TRANSLATE_NOOP("StreamNotices", "%1 did not answer in time");
    // The one reason that uses %2, the HTTP status; it leaves out %1, the host.
    case StreamProblem::kHttpStatus:
      return QT_TRANSLATE_NOOP("StreamNotices", "the server answered %2");
    case StreamProblem::kTooManyRedirects:
      return QT_TRANSLATE_NOOP("StreamNotices", "the server sends it on from one address to the next without end");
    // Certificate problems are told apart by a second field of the status; their texts take the
    // same arguments.
    case StreamProblem::kCertificate:
      return CertificateReason(status.certificate);
    case StreamProblem::kStalled:
      return QT_TRANSLATE_NOOP("StreamNotices", "the stream stopped coming");
    case StreamProblem::kDropped:
      return QT_TRANSLATE_NOOP("StreamNotices", "the server closed the connection");
    case StreamProblem::kNotMedia:
      return QT_TRANSLATE_NOOP("StreamNotices", "what it sends is not in a format Bramble can play");
    default:
      return QT_TRANSLATE_NOOP("StreamNotices", "the stream failed");
  }
}

// The arguments are the same for every template, and one that does not need a value simply lacks
// its marker. With status 404, "the server answered %2" becomes "the server answered 404".
std::string ReasonText(const std::string& url, const StreamStatus& status) {
  return FillArguments(Translate(kContext, Reason(status)), {Host(url), std::to_string(status.httpStatus)});
}

}  // namespace

std::string Failed(const std::string& url, const StreamStatus& status) {
  const std::string name = Named(url);
  // Only a stream that was retried gets the longer sentence: a count of 3 ends it with "it was
  // tried 3 more times", while 0 leaves the attempts out.
  if (status.reconnectAttempt > 0)
    return FillArguments(Translate("StreamNotices", "Cannot play %1: %2; it was tried %3 more times."),
                         {name, ReasonText(url, status), std::to_string(status.reconnectAttempt)});
  return FillArguments(Translate("StreamNotices", "Cannot play %1: %2."), {name, ReasonText(url, status)});
}

std::string ListFailed(const FailedList& list) {
  const std::string name = Named(list.url);
  // The size limit is told by the fetch's state, not by the stream status, so it is tested before
  // the status is read. The limit is shown in whole KiB.
  if (list.state == CUrlFetch::State::kTooLarge)
    return FillArguments(Translate("StreamNotices", "Cannot read the playlist %1: it is larger than %2 KiB."),
                         {name, std::to_string(RemoteList::kMaxBytes / 1024)});
  const bool noGraph = list.status.problem == StreamProblem::kNone;  // nothing asked the network
  return FillArguments(Translate("StreamNotices", "Cannot read the playlist %1: %2."),
                       {name, noGraph ? WhyNoStream() : ReasonText(list.url, list.status)});
}

// The attempt number is printed as it comes; unlike Failed, this has no separate wording for 0.
std::string Reconnecting(const std::string& url, const StreamStatus& status) {
  return FillArguments(Translate("StreamNotices", "The connection to %1 was lost (%2): trying again (%3)."),
                       {Named(url), ReasonText(url, status), std::to_string(status.reconnectAttempt)});
}

std::string Refused(const std::string& name, const location::Location& refused) {
  const std::string shown = user_notice::ShortName(name);
  switch (refused.refusal) {
    // No refusal means no notice, which the caller can tell by the empty string.
    case location::Refusal::kNone:
      return {};
    // The text adds the colon itself, so a scheme of "ftp" reads as "ftp:".
    case location::Refusal::kUnsupportedScheme:
      return FillArguments(
          Translate("StreamNotices", "Cannot open %1: Bramble plays files and http: or https: addresses, not %2:."),
          {shown, refused.scheme});
    case location::Refusal::kTooLong:
      return FillArguments(Translate("StreamNotices", "Cannot open %1: the name is longer than %2 bytes."),
                           {shown, std::to_string(location::kMaxLength)});
    case location::Refusal::kOtherComputer:
      return FillArguments(Translate("StreamNotices", "Cannot open %1: it names a file on another computer."), {shown});
    case location::Refusal::kLocalInRemoteList:
      return FillArguments(Translate("StreamNotices", "Left out %1: a playlist from the network may name only streams, "
                                               "not files of this computer."),
                           {shown});
    // Refusals without a text of their own are reported as an invalid address.
    default:
      return FillArguments(Translate("StreamNotices", "Cannot open %1: it is not a valid address."), {shown});
  }
}

// Has no full stop because ListFailed inserts it as the reason into a sentence that brings its
// own.
std::string WhyNoStream() {
  return Translate("StreamNotices", "Bramble plays streams from the network only through GStreamer, which is not available");
}

}  // namespace stream_notices
