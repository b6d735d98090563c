<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
    <context>
        <name>Zadadur</name>
        <message>
            <source>Ski Scene Failed to Load</source>
            <translation>Impossible de charger la scène de ski</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Retry and Start New Run</source>
            <translation>Réessayer et commencer une nouvelle descente</translation>
        </message>
        <message>
            <source>Camera Access Required</source>
            <translation>Accès à la caméra requis</translation>
        </message>
        <message>
            <source>Use AirPods</source>
            <translation>Utiliser les AirPods</translation>
        </message>
        <message>
            <source>Allow Camera</source>
            <translation>Autoriser la caméra</translation>
        </message>
        <message>
            <source>Open Settings</source>
            <translation>Ouvrir les paramètres</translation>
        </message>
        <message>
            <source>Hit a tree</source>
            <translation>Heurté un arbre</translation>
        </message>
        <message>
            <source>Hit a rock</source>
            <translation>Heurté un rocher</translation>
        </message>
        <message>
            <source>Hit the gate</source>
            <translation>Heurté la porte</translation>
        </message>
        <message>
            <source>Hit a fallen log</source>
            <translation>Heurté un tronc couché</translation>
        </message>
        <message>
            <source>Left the course</source>
            <translation>Sorti de la piste</translation>
        </message>
        <message>
            <source>Run over</source>
            <translation>Descente terminée</translation>
        </message>
        <message>
            <source>Waiting for control selection</source>
            <translation>En attente du choix des commandes</translation>
        </message>
        <message>
            <source>Choose Camera or AirPods</source>
            <translation>Choisissez la caméra ou les AirPods</translation>
        </message>
        <message>
            <source>Face the camera and stand naturally with arms uncrossed to calibrate…</source>
            <translation>Placez-vous face à la caméra, debout naturellement, bras non croisés, pour le calibrage…</translation>
        </message>
        <message>
            <source>Keyboard debug · Camera off</source>
            <translation>Débogage clavier · Caméra éteinte</translation>
        </message>
        <message>
            <source>AirPods calibrated</source>
            <translation>AirPods calibrés</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>En pause</translation>
        </message>
        <message>
            <source>Getting back up…</source>
            <translation>Relevage en cours…</translation>
        </message>
        <message>
            <source>Ski patrol rescue in progress…</source>
            <translation>Les secouristes des pistes arrivent…</translation>
        </message>
        <message>
            <source>No body pose detected. The game will resume when tracking returns.</source>
            <translation>Aucune posture du corps détectée. Le jeu reprendra dès que le suivi reviendra.</translation>
        </message>
        <message>
            <source>Stand naturally with arms uncrossed to calibrate 2D controls…</source>
            <translation>Tenez-vous debout naturellement, bras non croisés, pour calibrer les commandes 2D…</translation>
        </message>
        <message>
            <source>Keep your pelvis and an arm visible</source>
            <translation>Gardez le bassin et un bras visibles</translation>
        </message>
        <message>
            <source>Stand facing the camera with your shoulders and hips visible</source>
            <translation>Tenez-vous face à la caméra, épaules et hanches visibles</translation>
        </message>
        <message>
            <source>Stand naturally and return your arms to the center</source>
            <translation>Tenez-vous debout naturellement et ramenez les bras au centre</translation>
        </message>
        <message>
            <source>Body input: Jump</source>
            <translation>Entrée corporelle : saut</translation>
        </message>
        <message>
            <source>Body input: Full squat</source>
            <translation>Entrée corporelle : squat complet</translation>
        </message>
        <message>
            <source>Body input: Centered</source>
            <translation>Entrée corporelle : centré</translation>
        </message>
        <message>
            <source>Body input: Turn left</source>
            <translation>Entrée corporelle : virage à gauche</translation>
        </message>
        <message>
            <source>Body input: Turn right</source>
            <translation>Entrée corporelle : virage à droite</translation>
        </message>
        <message>
            <source>No AirPods head pose detected</source>
            <translation>Aucune posture de tête détectée par les AirPods</translation>
        </message>
        <message>
            <source>AirPods: holding left turn</source>
            <translation>AirPods : virage à gauche maintenu</translation>
        </message>
        <message>
            <source>AirPods: holding right turn</source>
            <translation>AirPods : virage à droite maintenu</translation>
        </message>
        <message>
            <source>AirPods tilt: centered</source>
            <translation>Inclinaison AirPods : centrée</translation>
        </message>
        <message>
            <source>AirPods input: %@</source>
            <translation>Entrée AirPods : %@</translation>
        </message>
        <message>
            <source>level, facing left</source>
            <translation>droite, tournée vers la gauche</translation>
        </message>
        <message>
            <source>level and centered</source>
            <translation>droite et centrée</translation>
        </message>
        <message>
            <source>level, facing right</source>
            <translation>droite, tournée vers la droite</translation>
        </message>
        <message>
            <source>head not detected</source>
            <translation>tête non détectée</translation>
        </message>
        <message>
            <source>looking up and left</source>
            <translation>regard en haut à gauche</translation>
        </message>
        <message>
            <source>looking up and right</source>
            <translation>regard en haut à droite</translation>
        </message>
        <message>
            <source>slight downward tilt</source>
            <translation>légère inclinaison vers le bas</translation>
        </message>
        <message>
            <source>moderate downward tilt</source>
            <translation>inclinaison modérée vers le bas</translation>
        </message>
        <message>
            <source>steep downward tilt</source>
            <translation>forte inclinaison vers le bas</translation>
        </message>
        <message>
            <source>Camera error: %@</source>
            <translation>Erreur de caméra : %@</translation>
        </message>
        <message>
            <source>AirPods error: %@</source>
            <translation>Erreur AirPods : %@</translation>
        </message>
        <message>
            <source>AirPods monitoring has not started</source>
            <translation>La surveillance par AirPods n'a pas encore commencé</translation>
        </message>
        <message>
            <source>This device or headset does not support head tracking</source>
            <translation>Cet appareil ou ce casque ne prend pas en charge le suivi de la tête</translation>
        </message>
        <message>
            <source>Bluetooth access is required</source>
            <translation>L'accès au Bluetooth est requis</translation>
        </message>
        <message>
            <source>Bluetooth access was denied. Enable it in your desktop's settings.</source>
            <translation>L'accès au Bluetooth a été refusé. Activez-le dans les paramètres de votre bureau.</translation>
        </message>
        <message>
            <source>Bluetooth access is restricted by the system</source>
            <translation>L'accès au Bluetooth est restreint par le système</translation>
        </message>
        <message>
            <source>Motion access was denied. Enable it in your desktop's settings.</source>
            <translation>L'accès au mouvement a été refusé. Activez-le dans les paramètres de votre bureau.</translation>
        </message>
        <message>
            <source>Motion access is restricted by the system</source>
            <translation>L'accès au mouvement est restreint par le système</translation>
        </message>
        <message>
            <source>Connect AirPods that support dynamic head tracking</source>
            <translation>Connectez des AirPods compatibles avec le suivi dynamique de la tête</translation>
        </message>
        <message>
            <source>AirPods connected. Look straight ahead to calibrate.</source>
            <translation>AirPods connectés. Regardez droit devant pour le calibrage.</translation>
        </message>
        <message>
            <source>Look straight ahead, then select Calibrate AirPods</source>
            <translation>Regardez droit devant, puis choisissez « Calibrer les AirPods »</translation>
        </message>
        <message>
            <source>AirPods head tracking is active</source>
            <translation>Le suivi de la tête des AirPods est actif</translation>
        </message>
        <message>
            <source>AirPods disconnected</source>
            <translation>AirPods déconnectés</translation>
        </message>
        <message>
            <source>Camera access granted</source>
            <translation>Accès à la caméra accordé</translation>
        </message>
        <message>
            <source>Allow camera access to detect body rotation and full-body movements on this computer.</source>
            <translation>Autorisez l'accès à la caméra pour détecter la rotation du corps et les mouvements du corps entier sur cet ordinateur.</translation>
        </message>
        <message>
            <source>Camera access is unavailable. Enable it in your desktop's settings, or check the access rights of the camera device.</source>
            <translation>La caméra n'est pas disponible. Activez-la dans les paramètres de votre bureau ou vérifiez les droits d'accès du périphérique caméra.</translation>
        </message>
        <message>
            <source>Unknown camera permission status</source>
            <translation>État de l'autorisation de la caméra inconnu</translation>
        </message>
        <message>
            <source>Using AirPods-only drift compensation</source>
            <translation>Compensation de dérive par AirPods seuls</translation>
        </message>
        <message>
            <source>Motion Skiing</source>
            <translation>Motion Skiing</translation>
        </message>
        <message>
            <source>Open Bluetooth Settings</source>
            <translation>Ouvrir les paramètres Bluetooth</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>交换方向</source>
            <translation>Inverser les directions</translation>
        </message>
        <message>
            <source>选择纠偏摄像头</source>
            <translation>Caméra de correction</translation>
        </message>
        <message>
            <source>2D 人体姿态 · 转身转向 · 完全下蹲</source>
            <translation>Pose du corps 2D · Tourner pour diriger · Squat complet</translation>
        </message>
        <message>
            <source>请站在摄像头前，确保全身都在画面内。</source>
            <translation>Placez-vous devant la caméra, tout le corps dans l'image.</translation>
        </message>
        <message>
            <source>选择操控方式</source>
            <translation>Choisir les commandes</translation>
        </message>
        <message>
            <source>选择操控方式，完成校准后开始滑雪</source>
            <translation>Choisissez vos commandes et calibrez pour commencer à skier</translation>
        </message>
        <message>
            <source>转动上半身转向 · 跳跃 · 完全下蹲</source>
            <translation>Tournez le haut du corps pour diriger · Sautez · Squat complet</translation>
        </message>
        <message>
            <source>侧倾转向 · 抬头跳跃 · 低头蹲滑</source>
            <translation>Inclinez pour diriger · Levez les yeux pour sauter · Baissez les yeux pour vous ramasser</translation>
        </message>
        <message>
            <source>Motion data access is required</source>
            <translation>L'accès aux données de mouvement est requis</translation>
        </message>
        <message>
            <source>Open Privacy Settings</source>
            <translation>Ouvrir les paramètres de confidentialité</translation>
        </message>
    </context>
</TS>
