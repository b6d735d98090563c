<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Zadadur</name>
    <message><source>跟随系统</source><translation>Follow System</translation></message>
    <message><source>设置</source><translation>Settings</translation></message>
    <message><source>打开</source><translation>Open</translation></message>
    <message><source>打开</source><comment>switch</comment><translation>Turn on</translation></message>
    <message><source>关闭</source><translation>Close</translation></message>
    <message><source>已监测 %d 分钟</source><translation>Monitored for %d minutes</translation></message>
    <message><source>进度 %.1f%%</source><translation>Progress %.1f%%</translation></message>
    <message><source>第 %1$@ 关，%2$d 分</source><translation>%2$d points on level %1$@</translation></message>
    <message><source>%@ 的得分：%d</source><translation>Score of %d: %@</translation></message>
    <message><source>共 %d 次</source><translation>%d times, %d in all</translation></message>
    <message><source>只有 %d 次</source><translation>Only a few times</translation></message>
    <message><source>坏的 %d</source><translation>bad %q</translation></message>
    <message numerus="yes"><source>看了 %d 次</source><translation><numerusform>Watched %d time</numerusform><numerusform>Watched %d times</numerusform></translation></message>
    <message numerus="yes"><source>错了 %d 次</source><translation><numerusform>Wrong %@</numerusform><numerusform>Wrong %d times</numerusform></translation></message>
</context>
</TS>
