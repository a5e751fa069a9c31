// The floor of the whole-program benchmark: a Qt Widgets window that does
// nothing. It prints the monotonic time of its first paint on standard
// output, in the player's own words, and then sits idle until killed.
// With --exit it returns before Qt starts: the cost of loading Qt alone.
#include <time.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

class IdleWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), Qt::darkGray);
    if (painted_) return;
    painted_ = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first frame painted at monotonic %lld.%06ld s\n", static_cast<long long>(now.tv_sec),
                now.tv_nsec / 1000);
    std::fflush(stdout);
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--exit") == 0) return 0;
  QApplication application(argc, argv);
  IdleWindow window;
  window.resize(275, 116);
  window.show();
  return application.exec();
}
