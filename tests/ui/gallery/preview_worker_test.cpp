// The preview worker: every player answered, a broken one with its reason
// and without holding up the others, on the UI thread; from the cache
// when nothing changed, drawn again when something did.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <map>

#include "gallery_fixture.h"
#include "ui/gallery/preview_identity.h"
#include "ui/gallery/preview_worker.h"

namespace {

using namespace gallery_fixture;

class PreviewWorkerTest : public testing::Test {
 protected:
  void SetUp() override { WritePlayers(folder_); }

  // A worker of its own, as a new run of the program has.
  std::unique_ptr<CPreviewWorker> MakeWorker() {
    answers_.clear();
    return std::make_unique<CPreviewWorker>(
        &receiver_,
        [this](const PreviewAnswer& answer) {
          onUiThread_ = onUiThread_ && QThread::currentThread() == QCoreApplication::instance()->thread();
          answers_[answer.folder] = answer;
        },
        cache_);
  }
  bool WaitFor(std::size_t count) {
    return QTest::qWaitFor([&] { return answers_.size() >= count; }, 10000);
  }
  std::vector<PreviewJob> Jobs(const std::vector<std::string>& folders) {
    std::vector<PreviewJob> jobs;
    for (const std::string& folder : folders) jobs.push_back({folder, ""});
    return jobs;
  }
  std::string Source(const std::string& folder) const { return folder_.Path("player/" + folder); }

  SkinTestFolder folder_;
  CPreviewCache cache_{folder_.Path("cache/bramble/previews")};
  QObject receiver_;
  std::map<std::string, PreviewAnswer> answers_;
  bool onUiThread_ = true;
};

TEST_F(PreviewWorkerTest, EveryPlayerIsAnsweredOnTheUiThreadTheBrokenOnesWithTheirReasons) {
  auto worker = MakeWorker();
  worker->Request(PlayerRoots(), Jobs({"broken", "Fake.wsz", "gone", "default", "Blue.wsz"}));
  ASSERT_TRUE(WaitFor(5));
  EXPECT_TRUE(onUiThread_);
  const PreviewAnswer& player = answers_["default"];
  ASSERT_EQ(player.picture.size(), QSize(64, 40));
  EXPECT_EQ(player.picture.pixel(5, 35), 0xFF000000u | fixture::kBackground);
  EXPECT_EQ(player.author, "Tests");
  EXPECT_EQ(answers_["Blue.wsz"].picture.size(), QSize(275, 116));  // imported, then drawn
  for (const char* broken : {"broken", "Fake.wsz", "gone"}) {
    EXPECT_TRUE(answers_[broken].picture.isNull()) << broken;
    EXPECT_FALSE(answers_[broken].problem.empty()) << broken;
  }
  EXPECT_NE(answers_["broken"].problem.find("layout.txt:3: error:"), std::string::npos) << answers_["broken"].problem;
  EXPECT_TRUE(answers_["gone"].identity.empty());
}

// What the cache holds is what a later run shows, as long as the player's
// files stay as they were; a change has it drawn anew.
TEST_F(PreviewWorkerTest, ASecondRunShowsTheCachedPictureUntilThePlayerChanges) {
  {
    auto first = MakeWorker();
    first->Request(PlayerRoots(), Jobs({"default"}));
    ASSERT_TRUE(WaitFor(1));
  }
  ASSERT_TRUE(cache_.Load(Source("default"), PreviewIdentity(Source("default"))));
  QImage marked(8, 8, QImage::Format_ARGB32);
  marked.fill(qRgb(1, 2, 3));
  ASSERT_TRUE(cache_.Store(Source("default"), PreviewIdentity(Source("default")), {marked, "Cached"}));

  auto worker = MakeWorker();
  worker->Request(PlayerRoots(), Jobs({"default"}));
  ASSERT_TRUE(WaitFor(1));
  EXPECT_EQ(answers_["default"].picture.size(), QSize(8, 8));
  EXPECT_EQ(answers_["default"].author, "Cached");

  folder_.Put("player/default/layout.txt", fixture::Layout("Changed") + "#author Someone\r\n");
  answers_.clear();
  worker->Request(PlayerRoots(), Jobs({"default"}));
  ASSERT_TRUE(WaitFor(1));
  EXPECT_EQ(answers_["default"].picture.size(), QSize(64, 40));
  EXPECT_EQ(answers_["default"].author, "Someone");
}

// A player whose picture the asker has is not answered again; the worker
// goes on with the next.
TEST_F(PreviewWorkerTest, AnUnchangedPlayerIsNotAnsweredAgain) {
  auto worker = MakeWorker();
  worker->Request(PlayerRoots(), Jobs({"default"}));
  ASSERT_TRUE(WaitFor(1));
  const std::string known = answers_["default"].identity;
  answers_.clear();
  worker->Request(PlayerRoots(), {{"default", known}, {"second", ""}});
  ASSERT_TRUE(WaitFor(1));
  EXPECT_EQ(answers_.count("second"), 1u);
  EXPECT_EQ(answers_.count("default"), 0u);  // asked first, answered never
}

// A large picture comes scaled down to fit, its shape kept.
TEST_F(PreviewWorkerTest, ALargePlayerIsScaledDownToFit) {
  fixture::WritePlayer(folder_, "large",
                       "#name Large\r\n#window 1120, 400\r\n#movie 0, 0, 0, 0\r\n#main_window back.bmp, 0, 0, 64, 40, 0, 0\r\n");
  auto worker = MakeWorker();
  worker->Request(PlayerRoots(), Jobs({"large"}));
  ASSERT_TRUE(WaitFor(1));
  EXPECT_EQ(answers_["large"].picture.size(), QSize(CPreviewWorker::kLargestWidth, 200));
}

}  // namespace
