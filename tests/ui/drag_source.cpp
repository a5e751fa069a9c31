// A drag source for end-to-end tests: a small window titled "drag-source",
// filled with kColour so a screenshot finds it, that starts dragging the
// files named on its command line when pressed, and stays a few seconds
// after the drop, since the target fetches the data late.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

class DragSource : public QWidget {
 public:
  static constexpr QRgb kColour = 0x30C0C0;

  explicit DragSource(QList<QUrl> urls) : urls_(std::move(urls)) {
    QPalette filled = palette();
    filled.setColor(QPalette::Window, QColor(kColour));
    setPalette(filled);
    setAutoFillBackground(true);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* data = new QMimeData;
    data->setUrls(urls_);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
    QTimer::singleShot(3000, qApp, &QApplication::quit);
  }

 private:
  QList<QUrl> urls_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QList<QUrl> urls;
  for (int i = 1; i < argc; ++i) urls << QUrl::fromLocalFile(QString::fromLocal8Bit(argv[i]));
  DragSource source(urls);
  source.setWindowTitle(QStringLiteral("drag-source"));
  source.setGeometry(20, 20, 80, 80);
  source.show();
  QTimer::singleShot(30000, &application, &QApplication::quit);  // never outlives its test
  return application.exec();
}
