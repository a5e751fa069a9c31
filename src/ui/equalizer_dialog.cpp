/*
 * Keeps the widgets and the equalizer model in step in both directions. The user's changes go
 * through the connected signals straight into the model; ShowModel and ShowPresets carry the model
 * back to the widgets with signals blocked, so showing a value does not count as changing it.
 * Sliders hold whole steps, and StepsOf and DbOf convert between those and decibels.
 */
#include "ui/equalizer_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "kit/app/ui_font.h"
#include "kit/sound/equalizer.h"

namespace {

// From 1000 up the label counts in thousands: 16000 gives "16k", while 500 stays "500".
QString FrequencyLabel(double hertz) {
  return hertz >= 1000 ? QString::number(hertz / 1000) + "k" : QString::number(hertz);
}

// The cast truncates toward zero: 3.3 dB becomes 6 steps, which DbOf turns back into 3.0 dB, and
// -3.3 dB becomes -6.
int StepsOf(double db) { return static_cast<int>(db * CEqualizerDialog::kStepsPerDb); }
double DbOf(int steps) { return static_cast<double>(steps) / CEqualizerDialog::kStepsPerDb; }

}  // namespace

CEqualizerDialog::CEqualizerDialog(QWidget* owner, CEqualizer& equalizer) : QDialog(owner), equalizer_(equalizer) {
  setWindowTitle(tr("Equalizer"));
  setFont(UiFont());
  auto* layout = new QVBoxLayout(this);
  on_ = new QCheckBox(tr("On"), this);
  layout->addWidget(on_);
  connect(on_, &QCheckBox::toggled, this, [this](bool on) { equalizer_.SetEnabled(on); });

  auto* grid = new QGridLayout;
  preamp_ = AddSlider(grid, 0, tr("Preamp"));
  connect(preamp_, &QSlider::valueChanged, this, [this](int steps) { equalizer_.SetPreamp(DbOf(steps)); });
  for (int band = 0; band < kEqualizerBands; ++band) {
    QSlider* slider = AddSlider(grid, band + 1, FrequencyLabel(kEqualizerFrequencies[static_cast<size_t>(band)]));
    bands_[static_cast<size_t>(band)] = slider;
    // band is captured by value, since the loop variable is gone by the time the slider moves.
    connect(slider, &QSlider::valueChanged, this, [this, band](int steps) { equalizer_.SetBand(band, DbOf(steps)); });
  }
  layout->addLayout(grid);

  auto* presetLine = new QHBoxLayout;
  presetLine->addWidget(new QLabel(tr("Preset:"), this));
  presets_ = new QComboBox(this);
  presetLine->addWidget(presets_, 1);
  delete_ = new QPushButton(tr("Delete"), this);
  presetLine->addWidget(delete_);
  layout->addLayout(presetLine);
  // activated fires for the user's choice and not for setCurrentIndex, so refilling the list
  // applies no preset. ShowModel then moves the sliders to the gains the model now holds.
  connect(presets_, &QComboBox::activated, this, [this] {
    equalizer_.ApplyPreset(presets_->currentText().toStdString());
    ShowModel();
  });
  connect(delete_, &QPushButton::clicked, this, [this] { DeleteSelectedPreset(); });
  connect(presets_, &QComboBox::currentIndexChanged, this, [this](int index) { ShowDeletable(index); });

  auto* saveLine = new QHBoxLayout;
  name_ = new QLineEdit(this);
  name_->setPlaceholderText(tr("Name of a preset of your own"));
  save_ = new QPushButton(tr("Save"), this);
  saveLine->addWidget(name_, 1);
  saveLine->addWidget(save_);
  layout->addLayout(saveLine);
  connect(save_, &QPushButton::clicked, this, [this] { SaveAsPreset(); });
  connect(name_, &QLineEdit::textChanged, this,
          [this](const QString& text) { save_->setEnabled(CEqualizer::IsUsableName(text.toStdString())); });

  auto* close = new QPushButton(tr("Close"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignRight);

  ShowPresets({});
  ShowModel();
  // name_ starts empty without emitting textChanged, so the button's first state is set by hand.
  save_->setEnabled(false);
}

// A slider of +-12 dB over its value, with its label under it.
QSlider* CEqualizerDialog::AddSlider(QGridLayout* grid, int column, const QString& label) {
  auto* slider = new QSlider(Qt::Vertical, this);
  const int range = StepsOf(kEqualizerRangeDb);
  slider->setRange(-range, range);
  slider->setPageStep(kStepsPerDb * 3);
  slider->setTickPosition(QSlider::TicksBothSides);
  // An interval of half the whole range puts ticks at both ends and at zero.
  slider->setTickInterval(range);
  slider->setMinimumHeight(kSliderHeight);
  slider->setAccessibleName(label);
  grid->addWidget(slider, 0, column, Qt::AlignHCenter);
  grid->addWidget(new QLabel(label, this), 1, column, Qt::AlignHCenter);
  return slider;
}

void CEqualizerDialog::ShowModel() {
  const EqualizerSettings& settings = equalizer_.GetSettings();
  // Without the blockers a setter that moves its widget would send the rounded value back into the
  // model: a stored 3.3 dB would turn into 3.0 just by opening the dialog.
  const QSignalBlocker blockOn(on_), blockPreamp(preamp_);
  on_->setChecked(settings.enabled);
  preamp_->setValue(StepsOf(settings.preampDb));
  for (size_t band = 0; band < bands_.size(); ++band) {
    const QSignalBlocker block(bands_[band]);
    bands_[band]->setValue(StepsOf(settings.bandsDb[band]));
  }
}

void CEqualizerDialog::ShowPresets(const QString& selected) {
  const QSignalBlocker block(presets_);
  presets_->clear();
  for (const std::string& name : equalizer_.PresetNames()) presets_->addItem(QString::fromStdString(name));
  // findText gives -1 for a name that is not in the list, and max turns that into the first entry.
  presets_->setCurrentIndex(std::max(0, presets_->findText(selected)));
  // The blocker also holds back currentIndexChanged, so the Delete button is updated directly.
  ShowDeletable(presets_->currentIndex());
}

// Only the user's own presets can be deleted.
void CEqualizerDialog::ShowDeletable(int index) {
  // Relies on PresetNames listing the built-in presets first: with 5 of them, indexes 0 to 4
  // disable the button and 5 enables it. An empty list has index -1 and disables it too.
  delete_->setEnabled(index >= static_cast<int>(CEqualizer::BuiltInPresets().size()));
}

void CEqualizerDialog::SaveAsPreset() {
  const std::string name = name_->text().trimmed().toStdString();
  // A refused name leaves the typed text and the list as they are.
  if (!equalizer_.SavePreset(name)) return;
  name_->clear();
  ShowPresets(QString::fromStdString(name));
}

void CEqualizerDialog::DeleteSelectedPreset() {
  // The list falls back to its first entry without applying that preset, so the sliders stay where
  // they are.
  if (equalizer_.DeletePreset(presets_->currentText().toStdString())) ShowPresets({});
}
