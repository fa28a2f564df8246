#pragma once

#include <QIconEnginePlugin>

// Hands the toolkit a MotoreIconeSvg for every icon made from an .svg file.
class PluginIconeSvg : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "pluginiconesvg.json")

public:
    QIconEngine* create(const QString& fileName = QString()) override;
};
