/*
 * Turns messages from the bus into fields of a StreamStatus and tells whether something shown to
 * the user changed. Titles take a detour: signal handlers put a probe on the ICY reader's output,
 * the probe posts passing tags from the streaming thread as messages, and these reach Read on the
 * bus like the rest. The first of them makes the reader ignore titles from other elements.
 * ClassifyStreamError depends on the HTTP status stored from earlier header messages, so messages
 * must be read in order.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kit/graph/http_source.h"
#include "kit/graph/stream_messages.h"

namespace graph {

namespace {

// Empty text never clears a field: a name once known stays until another replaces it.
bool Update(std::string& field, std::string text) {
  if (text.empty() || text == field) return false;
  field = std::move(text);
  return true;
}

// Sets field to the tag's text when the list has it; true when it changed.
bool ReadText(const GstTagList* tags, const char* tag, std::string& field) {
  gchar* value = nullptr;
  if (!gst_tag_list_get_string(tags, tag, &value)) return false;
  std::string text(value);
  g_free(value);
  return Update(field, std::move(text));
}

bool ReadBitrate(const GstTagList* tags, int& kbps) {
  guint bits = 0;
  // The nominal rate goes first because the current one can vary from moment to moment in a
  // variable-rate stream.
  if (!gst_tag_list_get_uint(tags, GST_TAG_NOMINAL_BITRATE, &bits) && !gst_tag_list_get_uint(tags, GST_TAG_BITRATE, &bits))
    return false;
  // Whole kbit/s keep small variations from counting as changes: 127900 gives 128. Under 500 bit/s
  // the result is 0 and is ignored.
  const int rounded = static_cast<int>(std::lround(bits / 1000.0));
  if (rounded <= 0 || rounded == kbps) return false;
  kbps = rounded;
  return true;
}

bool ReadBuffering(GstMessage* message, StreamStatus& status) {
  gint percent = 0;
  gst_message_parse_buffering(message, &percent);
  if (percent == status.bufferPercent) return false;
  status.bufferPercent = percent;
  return true;
}

// Header texts are meant to be ASCII; stations send UTF-8 or Latin-1.
std::string HeaderText(const gchar* value) {
  if (g_utf8_validate(value, -1, nullptr)) return value;
  // A failed conversion gives null, hence an empty text, which Update ignores.
  gchar* converted = g_convert(value, -1, "UTF-8", "ISO-8859-1", nullptr, nullptr, nullptr);
  std::string text(converted ? converted : "");
  g_free(converted);
  return text;
}

bool ReadHeader(const GstStructure* headers, const char* name, std::string& field) {
  const gchar* value = headers ? gst_structure_get_string(headers, name) : nullptr;
  return value && Update(field, HeaderText(value));
}

// The HTTP source reports each answer's headers, with the status (0 when
// none came). A station names itself there (icy-name, icy-genre, icy-br)
// whatever it sends: the tags carry the name only through some formats.
bool ReadHttpHeaders(GstMessage* message, StreamStatus& status) {
  const GstStructure* s = gst_message_get_structure(message);
  guint code = 0;
  if (!s || !gst_structure_has_name(s, "http-headers") || !gst_structure_get_uint(s, "http-status-code", &code))
    return false;
  // Stored before the headers are looked at, so that an answer without them still leaves its
  // status for ClassifyStreamError. It does not count as a change by itself.
  status.httpStatus = static_cast<int>(code);
  GstStructure* headers = nullptr;  // a copy
  if (!gst_structure_get(s, "response-headers", GST_TYPE_STRUCTURE, &headers, nullptr)) return false;
  bool changed = ReadHeader(headers, "icy-name", status.station);
  // The call stands left of the || so that it runs even when something has changed already.
  changed = ReadHeader(headers, "icy-genre", status.genre) || changed;
  std::string bitrate;
  // The header only fills in a rate not yet known; tags may replace it later. atoi stops at the
  // first character that is no digit, so "128,128" gives 128, and text without a leading number
  // leaves 0.
  if (status.bitrateKbps == 0 && ReadHeader(headers, "icy-br", bitrate)) {
    status.bitrateKbps = std::atoi(bitrate.c_str());
    changed = status.bitrateKbps > 0 || changed;
  }
  gst_structure_free(headers);
  return changed;
}

bool FromHttpSource(GstMessage* message) {
  // A message's source can also be a pad or null, so the type is checked before the cast.
  return GST_IS_ELEMENT(GST_MESSAGE_SRC(message)) && IsHttpSource(GST_ELEMENT(GST_MESSAGE_SRC(message)));
}

bool IsIcyReader(GstObject* object) {
  GstElementFactory* factory = GST_IS_ELEMENT(object) ? gst_element_get_factory(GST_ELEMENT(object)) : nullptr;
  return factory && std::strcmp(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)), "icydemux") == 0;
}

// Runs in the streaming thread: the tags the ICY reader sends on, posted
// as its own message.
GstPadProbeReturn PostIcyTags(GstPad* pad, GstPadProbeInfo* info, gpointer) {
  GstEvent* event = gst_pad_probe_info_get_event(info);
  if (GST_EVENT_TYPE(event) != GST_EVENT_TAG) return GST_PAD_PROBE_OK;
  GstTagList* tags = nullptr;
  gst_event_parse_tag(event, &tags);
  GstElement* reader = gst_pad_get_parent_element(pad);
  if (reader) {
    // The event keeps its own list, and the message takes ownership of the one it is given, hence
    // the copy.
    gst_element_post_message(reader, gst_message_new_tag(GST_OBJECT(reader), gst_tag_list_copy(tags)));
    gst_object_unref(reader);
  }
  return GST_PAD_PROBE_OK;
}

void OnReaderPad(GstElement*, GstPad* pad, gpointer) {
  if (GST_PAD_IS_SRC(pad)) gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, PostIcyTags, nullptr, nullptr);
}

// Playbin announces elements as it creates them, nested ones too. The ICY reader has no output pad
// yet at that point, so the probe has to wait for pad-added.
void OnElementSetup(GstElement*, GstElement* element, gpointer) {
  if (IsIcyReader(GST_OBJECT(element))) g_signal_connect(element, "pad-added", G_CALLBACK(OnReaderPad), nullptr);
}

}  // namespace

void StreamMessageReader::WatchIcyTitles(GstElement* playbin) {
  g_signal_connect(playbin, "element-setup", G_CALLBACK(OnElementSetup), nullptr);
}

bool StreamMessageReader::ReadTags(GstMessage* message, StreamStatus& status) {
  const bool fromIcy = IsIcyReader(GST_MESSAGE_SRC(message));
  // Stays set once an ICY tag has come; later tags from elsewhere still update station, genre and
  // bit rate, but not title or artist.
  icyTitles_ = icyTitles_ || fromIcy;
  GstTagList* tags = nullptr;
  gst_message_parse_tag(message, &tags);
  bool changed = ReadText(tags, GST_TAG_ORGANIZATION, status.station);
  changed = ReadText(tags, GST_TAG_GENRE, status.genre) || changed;
  if (fromIcy || !icyTitles_) {
    changed = ReadText(tags, GST_TAG_TITLE, status.title) || changed;
    changed = ReadText(tags, GST_TAG_ARTIST, status.artist) || changed;
  }
  changed = ReadBitrate(tags, status.bitrateKbps) || changed;
  gst_tag_list_unref(tags);
  return changed;
}

bool StreamMessageReader::Read(GstMessage* message, StreamStatus& status) {
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_TAG:
      return ReadTags(message, status);
    case GST_MESSAGE_BUFFERING:
      return ReadBuffering(message, status);
    case GST_MESSAGE_ELEMENT:
      return FromHttpSource(message) && ReadHttpHeaders(message, status);
    default:
      return false;
  }
}

StreamProblem ClassifyStreamError(GstMessage* error, int httpStatus) {
  GError* e = nullptr;
  gst_message_parse_error(error, &e, nullptr);
  // Error codes are numbered separately in each domain, so the code means something only together
  // with this check.
  const bool resource = e && e->domain == GST_RESOURCE_ERROR;
  const int code = e ? e->code : 0;
  g_clear_error(&e);
  if (!FromHttpSource(error)) return StreamProblem::kNone;
  // The status is judged before the error code: a 404 is kHttpStatus whatever the code. With 200,
  // a seek error is kStalled and other errors are kDropped.
  if (httpStatus >= 300 && httpStatus < 400) return StreamProblem::kTooManyRedirects;
  if (httpStatus >= 400) return StreamProblem::kHttpStatus;
  // After a time-out the source asks to resume where it stopped; a live
  // station does not resume, and says so with a plain 200.
  if (resource && code == GST_RESOURCE_ERROR_SEEK) return StreamProblem::kStalled;
  return httpStatus == 0 ? StreamProblem::kUnreachable : StreamProblem::kDropped;
}

}  // namespace graph
