/*
 * Holds the catalogue of training features and creates their screens. The list is built once, and
 * its entries carry functions that make a new model and view when called, so building it creates
 * no screen. Most destinations pass through ownedModelView(), which ties a model to its view, and
 * it in turn uses createModuleView() to load the QML and log errors. Lookups and subsets read the
 * same shared list, with the id as the key.
 */
#include "shell/AppFeature.h"

#include "followalong/FollowAlongLevelPickerModel.h"
#include "localization/Localized.h"
#include "marathon/MarathonRunnerGameViewModel.h"
#include "ski/SkiGameViewModel.h"
#include "starship/StarshipOnboardingViewModel.h"
#include "zodiac2048/HeadGame2048OnboardingViewModel.h"
#include "system/StandardSettings.h"
#include "trainingball/Game3DOnboardingServices.h"
#include "visiondebug/Vision2DDebugViewModel.h"
#include "visiondebug/Vision3DDebugViewModel.h"

#include <QHash>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcCatalogue, "zadadur.shell.catalogue")

namespace {
// A screen over its view model, handed in as `property` beside the other initial `properties`; the
// screen owns the model for its whole life.
QObject *ownedModelView(QQmlEngine &engine, const QString &modulePath, QObject *model, QVariantMap properties = {},
                        const QString &property = u"viewModel"_s)
{
    // The model has no parent while the view is being created, so ownership is set explicitly to
    // keep the QML engine's garbage collector from deleting it.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    // The model goes in before creation so that the view's bindings can read it from the start. An
    // entry the caller passed under the same key is replaced.
    properties.insert(property, QVariant::fromValue(model));
    QObject *view = createModuleView(engine, modulePath, properties);
    // On success the view becomes the parent and deletes the model when it is destroyed. On
    // failure nobody else holds the model, so it is deleted here and the caller just gets nullptr.
    if (view)
        model->setParent(view);
    else
        delete model;
    return view;
}

// A diagnostics screen with a model of its own.
template<class Model>
AppFeatureDestination diagnosticsView(const QString &modulePath)
{
    // The model is allocated inside the lambda, so opening the screen twice gives two independent
    // models; only the path is captured when the catalogue is built.
    return [modulePath](QQmlEngine &engine) { return ownedModelView(engine, modulePath, new Model, {}, u"model"_s); };
}

// A follow-along game's level picker, which owns its model for its whole life.
AppFeatureDestination levelPicker(CustomLevelGame game, const QString &modulePath)
{
    // Captures the game by value, because the function stays in the catalogue long after this call
    // has returned.
    return [game, modulePath](QQmlEngine &engine) {
        return ownedModelView(engine, modulePath, new FollowAlongLevelPickerModel(game));
    };
}

// The order here is the order that trainingFeatures() and headMotionFeatures() return. Ids must be
// unique, as find() stops at the first match, and four of them are repeated in
// headMotionFeatures(), so renaming one there or here alone would drop that game from the subset.
QList<AppFeature> buildCatalogue()
{
    using Icon = AppFeatureIcon;
    return {
        {u"headGame"_s, u"头控星舰"_s,
         localized(u"通过头部动作驾驶星舰穿越障碍，完成多方向颈部活动训练。"_s),
         {u"颈椎活动"_s}, {Icon::trainingAsset, u"head-starship"_s},
         [](QQmlEngine &engine) {
             return ownedModelView(engine, u"starship/HeadGameOnboardingView.qml"_s, new StarshipOnboardingViewModel);
         }},
        {u"zodiac2048"_s, u"合成十二生肖"_s, u"基于头部方向控制棋盘滑动，融合认知与颈椎训练。"_s,
         {u"颈椎活动"_s}, {Icon::trainingAsset, u"zodiac-grid"_s},
         [](QQmlEngine &engine) {
             return ownedModelView(engine, u"zodiac2048/HeadGame2048OnboardingView.qml"_s,
                                   new HeadGame2048OnboardingViewModel);
         }},
        {u"marathonRunner"_s, u"zavir"_s,
         u"沿深圳马拉松路线跑步：左右倾斜变道，摆臂抬膝控制速度，跳跃和下蹲避障。支持键盘调试。"_s,
         {u"全身运动"_s, u"颈椎活动"_s}, {Icon::trainingAsset, u"parkour-marathon"_s},
         [](QQmlEngine &engine) { return createMarathonRunnerScreen(engine); }},
        {u"skiGame"_s, u"体感滑雪"_s,
         u"通过身体转动、跳跃和下蹲，在 3D 山地雪道中畅享滑雪，也可使用 AirPods 头部追踪进行控制。"_s,
         {u"全身运动"_s, u"平衡训练"_s}, {Icon::trainingAsset, u"skiing"_s},
         [](QQmlEngine &engine) {
             return ownedModelView(engine, u"ski/SkiGameView.qml"_s, new SkiGameViewModel,
                                   {{u"cameraPreviewWidth"_s, 360}});
         }},
        {u"vision3DDebug"_s, u"3D Vision 调试"_s,
         u"查看摄像头中的 MediaPipe 3D 人体关键点、骨架连线和相机坐标，不启动游戏。"_s,
         {u"开发调试"_s, u"3D 姿态"_s}, {Icon::system, u"viewfinder.circle"_s},
         diagnosticsView<Vision3DDebugViewModel>(u"visiondebug/Vision3DDebugView.qml"_s)},
        {u"vision2DDebug"_s, u"2D Vision 调试"_s,
         u"查看摄像头中的 MediaPipe 2D 人体关键点、骨架连线和单点置信度，不启动游戏。"_s,
         {u"开发调试"_s, u"2D 姿态"_s}, {Icon::system, u"viewfinder"_s},
         diagnosticsView<Vision2DDebugViewModel>(u"visiondebug/Vision2DDebugView.qml"_s)},
        {u"trainingBall"_s, u"体感全身训练球"_s,
         u"结合体感识别与 3D 场景互动的运动锻炼模块，引导全身大幅度主动活动。"_s,
         {u"全身运动"_s, u"协调性"_s}, {Icon::trainingAsset, u"motion-ball"_s},
         [](QQmlEngine &engine) {
             // The services make the models of the screen's phases.
             const bool completed = Game3DOnboardingSettings::tutorialCompleted(*openStandardSettings());
             // The tutorial flag is read when the screen is opened, not when the catalogue is
             // built, so a tutorial completed in between counts the next time. This view takes its
             // object as "services" rather than "viewModel".
             return ownedModelView(engine, u"trainingball/Game3DOnboardingView.qml"_s, new Game3DOnboardingServices,
                                   {{u"tutorialCompleted"_s, completed}}, u"services"_s);
         }},
        {u"dance"_s, u"Dance（视频跟练）"_s, u"播放舞蹈视频并记录动作匹配度。"_s,
         {u"燃脂"_s, u"节奏感"_s}, {Icon::trainingAsset, u"dance"_s},
         levelPicker(CustomLevelGame::dance, u"followalong/DanceTrainingGameView.qml"_s)},
        {u"kungFu"_s, u"Kung Fu（功夫）"_s, u"跟练中华武术动作，提升协调与柔韧。"_s,
         {u"武术"_s, u"协调性"_s}, {Icon::trainingAsset, u"kung-fu"_s},
         levelPicker(CustomLevelGame::kungFu, u"followalong/KungFuTrainingGameView.qml"_s)},
        {u"workout"_s, u"Work out（健身）"_s, u"跟练燃脂与 HIT 训练，提升心肺与力量。"_s,
         {u"燃脂"_s, u"力量"_s}, {Icon::trainingAsset, u"workout"_s},
         levelPicker(CustomLevelGame::workout, u"followalong/WorkoutTrainingGameView.qml"_s)},
    };
}
} // namespace

QString AppFeatureIcon::kindName() const
{
    switch (kind) {
    case system:
        return u"system"_s;
    case asset:
        return u"asset"_s;
    case trainingAsset:
        return u"trainingAsset"_s;
    }
    // Reached only if kind holds a value outside the enum.
    return {};
}

const QList<AppFeature> &AppFeature::trainingFeatures()
{
    // A function-local static is built on the first call and never altered afterwards, so
    // references to the list and pointers to its entries stay valid until the program's static
    // objects are destroyed.
    static const QList<AppFeature> catalogue = buildCatalogue();
    return catalogue;
}

// Filters the catalogue rather than looking up each id, so the result keeps the catalogue's order
// whatever the order of ids. An id with no entry is silently left out. The caller gets copies.
QList<AppFeature> AppFeature::headMotionFeatures()
{
    static const QStringList ids{u"headGame"_s, u"zodiac2048"_s, u"marathonRunner"_s, u"skiGame"_s};
    QList<AppFeature> subset;
    for (const AppFeature &feature : trainingFeatures()) {
        if (ids.contains(feature.id))
            subset.append(feature);
    }
    return subset;
}

// The pointer leads into the shared list, so the caller must not delete it; an unknown id gives
// nullptr.
const AppFeature *AppFeature::find(const QString &id)
{
    for (const AppFeature &feature : trainingFeatures()) {
        if (feature.id == id)
            return &feature;
    }
    return nullptr;
}

// The destination is left out, as QML cannot call a std::function; the id is enough to reach it
// again through find().
QVariantMap AppFeature::toVariantMap() const
{
    return {
        {u"id"_s, id},
        {u"title"_s, title},
        {u"description"_s, description},
        {u"tags"_s, tags},
        {u"iconKind"_s, icon.kindName()},
        {u"iconName"_s, icon.name},
    };
}

// Hashes the id alone to agree with operator==: two features that compare equal must have equal
// hashes, or QHash and QSet would treat them as different keys.
size_t qHash(const AppFeature &feature, size_t seed)
{
    return qHash(feature.id, seed);
}

// The caller's properties are merged with the new view model, which takes the "viewModel" key.
QObject *createMarathonRunnerScreen(QQmlEngine &engine, QVariantMap initialProperties)
{
    return ownedModelView(engine, u"marathon/MarathonRunnerGameView.qml"_s, new MarathonRunnerGameViewModel,
                          std::move(initialProperties));
}

QObject *createModuleView(QQmlEngine &engine, const QString &modulePath, const QVariantMap &initialProperties)
{
    // The component is local and goes away on return, while the object it created lives on. A qrc
    // address loads synchronously, so the component's state can be tested on the next line.
    QQmlComponent component(&engine, QUrl(u"qrc:/qt/qml/Zadadur/"_s + modulePath));
    // Compile errors show in isError() and creation errors as a null result; the loop below logs
    // both from errors().
    QObject *view = component.isError() ? nullptr : component.createWithInitialProperties(initialProperties);
    if (!view) {
        for (const QQmlError &error : component.errors())
            qCWarning(lcCatalogue).noquote() << "cannot create" << modulePath << ":" << error.toString();
    }
    return view;
}
