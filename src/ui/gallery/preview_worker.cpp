/*
 * Makes previews on one background thread. Request replaces the roots and the queue under the lock
 * and wakes Run, which takes one job at a time and works on it with the lock released. Each job is
 * tried in order of cost: the known identity, the disk cache, then drawing. Answers that bring
 * something new are queued to the receiver's thread.
 */
#include "ui/gallery/preview_worker.h"

#include "kit/text/translated_text.h"
#include "skin/classic/classic_players.h"
#include "skin/player_catalogue.h"
#include "skin/skin_preview.h"
#include "ui/gallery/preview_identity.h"

namespace {

// The preview's pixels are the player's own: 0xAARRGGBB words, alpha
// saying what the window shows.
QImage PictureOf(const CDIB32& picture) {
  // This image borrows the picture's memory, which is gone once Draw returns; copy and scaled both
  // give pixels of their own.
  const QImage view(reinterpret_cast<const uchar*>(picture.GetPtr()), picture.GetWidth(), picture.GetHeight(),
                    picture.GetPitch(), QImage::Format_ARGB32);
  const QSize largest(CPreviewWorker::kLargestWidth, CPreviewWorker::kLargestHeight);
  if (view.width() <= largest.width() && view.height() <= largest.height()) return view.copy();
  // Keeps the proportions: 1120 x 420 becomes 560 x 210.
  return view.scaled(largest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The picture of the player from source, drawn and stored; a classic
// skin is imported first.
void Draw(const std::string& source, const CPreviewCache& cache, PreviewAnswer& answer) {
  std::string playerPath = source;
  if (IsClassicSkinFile(source)) playerPath = CachedClassicPlayer(source, answer.problem);
  if (playerPath.empty()) {
    // An import that failed without a reason still gets one, so the answer can be told from a good
    // one.
    if (answer.problem.empty()) answer.problem = Translate("SkinPreview", "It cannot be imported.");
    return;
  }
  SkinPreview preview = RenderSkinPreview(playerPath);
  answer.problem = std::move(preview.problem);
  // A player without a picture is not stored, so a later request tries it again.
  if (preview.picture.IsEmpty()) return;
  answer.picture = PictureOf(preview.picture);
  answer.author = std::move(preview.author);
  // A failed store is let pass: the answer already has its picture, and the next run draws it
  // again.
  cache.Store(source, answer.identity, {answer.picture, answer.author});
}

// What one job answers; unchanged when the asker's picture still holds.
PreviewAnswer Answer(const std::vector<std::string>& roots, const PreviewJob& job, const CPreviewCache& cache,
                     bool& unchanged) {
  PreviewAnswer answer;
  answer.folder = job.folder;
  const int root = FindPlayerRoot(job.folder, roots);
  // The folder may have been removed since the request. The identity stays empty and the answer is
  // still delivered.
  if (root < 0) {
    answer.problem = Translate("SkinPreview", "It is no longer in the player folders.");
    return answer;
  }
  const std::string source = roots[root] + "/" + job.folder;
  answer.identity = PreviewIdentity(source);
  // Checked before the cache, so that asking again about an unchanged player decodes no picture.
  // An empty known identity cannot match, since the identity text has a fixed beginning.
  unchanged = answer.identity == job.knownIdentity;
  if (unchanged) return answer;
  if (std::optional<CachedPreview> cached = cache.Load(source, answer.identity)) {
    answer.picture = std::move(cached->picture);
    answer.author = std::move(cached->author);
    return answer;
  }
  Draw(source, cache, answer);
  return answer;
}

}  // namespace

CPreviewWorker::CPreviewWorker(QObject* receiver, Deliver deliver, CPreviewCache cache)
    : receiver_(receiver), deliver_(std::move(deliver)), cache_(std::move(cache)),
      thread_([this](std::stop_token stop) { Run(stop); }) {}

CPreviewWorker::~CPreviewWorker() {
  thread_.request_stop();
  thread_.join();
}

void CPreviewWorker::Request(std::vector<std::string> roots, std::vector<PreviewJob> jobs) {
  {
    const std::lock_guard guard(lock_);
    roots_ = std::move(roots);
    // Replaces the jobs still waiting; the one Run has already taken goes on.
    jobs_.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
  }
  wake_.notify_one();
}

void CPreviewWorker::Run(std::stop_token stop) {
  for (;;) {
    std::vector<std::string> roots;
    PreviewJob job;
    {
      std::unique_lock guard(lock_);
      if (!wake_.wait(guard, stop, [this] { return !jobs_.empty(); })) return;
      // Roots are copied and the job moved out under the lock, so the slow work runs without it
      // and Request need not wait for a drawing.
      roots = roots_;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    bool unchanged = false;
    PreviewAnswer answer = Answer(roots, job, cache_, unchanged);
    if (unchanged || stop.stop_requested()) continue;
    // The call carries its own copies of deliver_ and the answer, so it needs nothing from the
    // worker when it runs.
    QMetaObject::invokeMethod(
        receiver_, [deliver = deliver_, answer = std::move(answer)] { deliver(answer); }, Qt::QueuedConnection);
  }
}
