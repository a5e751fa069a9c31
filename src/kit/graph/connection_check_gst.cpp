/*
 * Makes a trial connection to a URL's host and sorts the outcome into a stream problem and, for
 * TLS, a certificate problem. While the client connects, its event signal lets a handler be hooked
 * to the TLS connection, and that handler stores the failed checks in a local of CheckConnection.
 * Once the attempt ends, those flags take precedence over the GError. The background class runs
 * the same check on a detached thread and hands the result over under a mutex.
 */
#include <gio/gio.h>

#include <thread>

#include "kit/graph/connection_check.h"

namespace graph {

namespace {

// The first failed check, in the order a user can act on.
CertificateProblem Describe(GTlsCertificateFlags flags) {
  if (flags & G_TLS_CERTIFICATE_UNKNOWN_CA) return CertificateProblem::kUnknownAuthority;
  if (flags & G_TLS_CERTIFICATE_BAD_IDENTITY) return CertificateProblem::kWrongHost;
  if (flags & G_TLS_CERTIFICATE_EXPIRED) return CertificateProblem::kExpired;
  if (flags & G_TLS_CERTIFICATE_NOT_ACTIVATED) return CertificateProblem::kNotYetValid;
  if (flags & G_TLS_CERTIFICATE_REVOKED) return CertificateProblem::kRevoked;
  if (flags & G_TLS_CERTIFICATE_INSECURE) return CertificateProblem::kInsecure;
  return flags ? CertificateProblem::kOther : CertificateProblem::kNone;
}

// GIO emits this signal only when its own checks failed, so it serves to record the reasons; FALSE
// keeps the refusal.
gboolean RefuseCertificate(GTlsConnection*, GTlsCertificate*, GTlsCertificateFlags errors, gpointer flags) {
  *static_cast<GTlsCertificateFlags*>(flags) = errors;
  return FALSE;
}

// The TLS connection exists only once the handshake starts.
void OnClientEvent(GSocketClient*, GSocketClientEvent event, GSocketConnectable*, GIOStream* connection,
                   gpointer flags) {
  if (event == G_SOCKET_CLIENT_TLS_HANDSHAKING && G_IS_TLS_CONNECTION(connection))
    g_signal_connect(connection, "accept-certificate", G_CALLBACK(RefuseCertificate), flags);
}

StreamProblem ProblemOf(const GError* error) {
  if (error->domain == G_RESOLVER_ERROR) return StreamProblem::kHostUnknown;
  // A time-out is itself in the G_IO_ERROR domain, so it must be tested before the domain as a
  // whole, or it would be reported as kUnreachable.
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT)) return StreamProblem::kNoAnswer;
  if (error->domain == G_TLS_ERROR) return StreamProblem::kCertificate;
  if (error->domain == G_IO_ERROR) return StreamProblem::kUnreachable;
  return StreamProblem::kOther;
}

}  // namespace

ConnectionCheck CheckConnection(const std::string& url, int timeoutS) {
  const bool tls = g_str_has_prefix(url.c_str(), "https:");
  GSocketClient* client = g_socket_client_new();
  g_socket_client_set_timeout(client, static_cast<guint>(timeoutS));
  g_socket_client_set_tls(client, tls);
  GTlsCertificateFlags flags = static_cast<GTlsCertificateFlags>(0);
  g_signal_connect(client, "event", G_CALLBACK(OnClientEvent), &flags);
  GError* error = nullptr;
  // The port given here applies only when the URL names none.
  GSocketConnection* connection = g_socket_client_connect_to_uri(client, url.c_str(), tls ? 443 : 80, nullptr, &error);
  ConnectionCheck check;
  if (connection) {
    check.problem = StreamProblem::kNoAnswer;  // it takes connections, but the source had no answer
    g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
    g_object_unref(connection);
  } else {
    // A TLS failure without recorded flags still becomes kCertificate through ProblemOf, but with
    // certificate left at kNone.
    check.problem = flags ? StreamProblem::kCertificate : ProblemOf(error);
    check.certificate = Describe(flags);
    g_clear_error(&error);
  }
  g_object_unref(client);
  return check;
}

ConnectionCheckInBackground::ConnectionCheckInBackground(const std::string& url, int timeoutS)
    : shared_(std::make_shared<Shared>()) {
  // The thread holds its own copies and a share of the state, so it can finish after the object is
  // gone.
  std::thread([shared = shared_, url, timeoutS] {
    const ConnectionCheck check = CheckConnection(url, timeoutS);
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->result = check;
  }).detach();
}

std::optional<ConnectionCheck> ConnectionCheckInBackground::Result() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->result;
}

}  // namespace graph
