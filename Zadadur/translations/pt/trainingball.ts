<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>找不到数据文件: %@</source>
            <translation>Arquivo de dados não encontrado: %@</translation>
        </message>
        <message>
            <source>关卡</source>
            <translation>Nível</translation>
        </message>
        <message>
            <source>等待加载...</source>
            <translation>Aguardando o carregamento...</translation>
        </message>
        <message>
            <source>第 %d 关: %@</source>
            <translation>Nível %d: %@</translation>
        </message>
        <message>
            <source>◆ 命中: %d/%d  遗漏: %d  成功率: %d%%</source>
            <translation>◆ Acertos: %d/%d  Erros: %d  Taxa de sucesso: %d%%</translation>
        </message>
        <message>
            <source>第 %d 关 通过！</source>
            <translation>Nível %d concluído!</translation>
        </message>
        <message>
            <source>成功</source>
            <translation>Sucesso</translation>
        </message>
        <message>
            <source>失败</source>
            <translation>Falhou</translation>
        </message>
        <message>
            <source>得分: %d</source>
            <translation>Pontos: %d</translation>
        </message>
        <message>
            <source>命中: %d  遗漏: %d / %d</source>
            <translation>Acertos: %d  Erros: %d / %d</translation>
        </message>
        <message>
            <source>成功率: %d%%</source>
            <translation>Taxa de sucesso: %d%%</translation>
        </message>
        <message>
            <source>全部通关！</source>
            <translation>Todos os níveis concluídos!</translation>
        </message>
        <message>
            <source>下一关: %@</source>
            <translation>Próximo nível: %@</translation>
        </message>
        <message>
            <source>重试: %@</source>
            <translation>Tentar de novo: %@</translation>
        </message>
        <message>
            <source>体感全身训练球需要使用相机识别全身动作。</source>
            <translation>A bola de treino de corpo inteiro usa a câmera para acompanhar todo o seu corpo.</translation>
        </message>
        <message>
            <source>加载失败</source>
            <translation>Falha ao carregar</translation>
        </message>
        <message>
            <source>第 %d 关
%@</source>
            <translation>Nível %d
%@</translation>
        </message>
    </context>
</TS>
