#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include "reslib/velkp4res.h"

// The ticket plug-in loaded (SetPlgin): its file, the information record it gives of itself and
// its company names. The options dialog loads it, from the settings file or as the user chooses
// it; the console and the dialog's plug-in page follow it through its signals. The preview draws
// with the plug-in the options name (txtSeiriPlgDir), which a refused or removed file sets apart
// from this one.
class LoadedPlugin : public QObject {
    Q_OBJECT
public:
    // Loads the plug-in of the path and returns true, then `changed` follows; returns false and
    // changes nothing when the path is empty or the file is not a usable plug-in.
    bool load(const QString& path);
    // Loads the plug-in the user chose: the company names shown so far go first
    // (`companiesCleared`), even when the file is then refused.
    bool choose(const QString& path);

    // Whether a plug-in was loaded in this run.
    bool isLoaded() const { return loaded_; }
    const QString& path() const { return path_; }
    const VelkP4Res::PluginInfo& info() const { return info_; }
    // The size of its tickets, in pixels.
    QSize ticketSize() const;
    // The names of the companies whose tickets it prints, empty when it switches no companies.
    const QStringList& companies() const { return companies_; }

signals:
    // A plug-in was loaded, another one or the same again.
    void changed();
    // The company names shown with the ticket are to be dropped.
    void companiesCleared();

private:
    bool loaded_ = false;
    QString path_;
    VelkP4Res::PluginInfo info_{};
    QStringList companies_;
};
