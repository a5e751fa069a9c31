// CEqualizerDialog: "Equalizer", the equalizer's model as sliders. "On",
// a preamp and ten bands (+-12 dB in steps of 0.5 dB, the centre
// frequency under each); the presets to pick from, a name to save the
// gains under, and "Delete" for the user's own. Each change goes to the
// model at once, and what the model holds shows (a preset moves the
// sliders). Modal, ended by "Close", Esc or closing it.
#pragma once

#include <QDialog>
#include <array>

#include "kit/sound/sound_options.h"

class CEqualizer;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;

class CEqualizerDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kStepsPerDb = 2;
  static constexpr int kSliderHeight = 140;  // pixels

  CEqualizerDialog(QWidget* owner, CEqualizer& equalizer);

  QCheckBox* GetOnBox() const { return on_; }
  QSlider* GetPreampSlider() const { return preamp_; }
  QSlider* GetBandSlider(int band) const { return bands_[static_cast<size_t>(band)]; }
  QComboBox* GetPresetBox() const { return presets_; }
  QLineEdit* GetNameEdit() const { return name_; }
  QPushButton* GetSaveButton() const { return save_; }
  QPushButton* GetDeleteButton() const { return delete_; }

 private:
  QSlider* AddSlider(class QGridLayout* grid, int column, const QString& label);
  void ShowModel();  // the widgets as the model holds it
  void ShowPresets(const QString& selected);
  void ShowDeletable(int index);
  void SaveAsPreset();
  void DeleteSelectedPreset();

  CEqualizer& equalizer_;
  QCheckBox* on_ = nullptr;
  QSlider* preamp_ = nullptr;
  std::array<QSlider*, kEqualizerBands> bands_{};
  QComboBox* presets_ = nullptr;
  QLineEdit* name_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* delete_ = nullptr;
};
