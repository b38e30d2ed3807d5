-- The database installed with the application (Data/db_lumivant.db). The program creates missing
-- tables itself but never the settings rows nor the four built-in groups: they come from here.
-- The CREATE texts are exactly those the program composes, so an installed file and one the
-- program made from nothing carry the same schema.
BEGIN TRANSACTION;
create table  tab_device(ID INTEGER primary key,name VARCHAR(64),did VARCHAR(64),port INTEGER,user VARCHAR(64),pwd VARCHAR(32),dev_type INTEGER,isp2p INTEGER,isbrand INTEGER,mac_address VARCHAR(16),product_model VARCHAR(32),sys_firmver VARCHAR(32),p2p_firmver VARCHAR(32),p2p_buildtime VARCHAR(32),video_reso INTEGER,ispush INTEGER,pulish_token VARCHAR(128),dev_group_id INTEGER,dev_max_chan_num INTEGER,reserve1 INTEGER,reserve2 INTEGER,reserve3 VARCHAR(128),reserve4 VARCHAR(320));
create table  tab_group(group_id INTEGER primary key,father_group_id INTEGER,group_name VARCHAR(64),reserve1 INTEGER,reserve2 VARCHAR(128));
create table  tab_alarm_log(ID INTEGER primary key,event_type INTEGER,did VARCHAR(64),create_time VARCHAR(64),reserve1 INTEGER,reserve2 VARCHAR(128));
create table  tab_sys_setting(ID INTEGER primary key,set_key VARCHAR(64),set_value VARCHAR(64),reserve1 INTEGER,reserve2 VARCHAR(128));
create table  tab_planrecord(ID INTEGER primary key,name VARCHAR(128),time_sun0 INTEGER,time_sun1 INTEGER,time_sun2 INTEGER,time_mon0 INTEGER,time_mon1 INTEGER,time_mon2 INTEGER,time_tue0 INTEGER,time_tue1 INTEGER,time_tue2 INTEGER,time_wed0 INTEGER,time_wed1 INTEGER,time_wed2 INTEGER,time_thu0 INTEGER,time_thu1 INTEGER,time_thu2 INTEGER,time_fri0 INTEGER,time_fri1 INTEGER,time_fri2 INTEGER,time_sat0 INTEGER,time_sat1 INTEGER,time_sat2 INTEGER,record_time VARCHAR(128),create_time VARCHAR(64),file_len INTEGER,stop_less_disk INTEGER,rewrite_less_disk INTEGER,reserve1 INTEGER,reserve2 VARCHAR(128));

-- Built-in groups: two top-level groups and their default sub-groups. The names differ from one
-- another because a group name counts as taken whatever its parent.
INSERT INTO tab_group(group_id,father_group_id,group_name,reserve1,reserve2) VALUES(1,0,'P2P Device',0,'');
INSERT INTO tab_group(group_id,father_group_id,group_name,reserve1,reserve2) VALUES(2,0,'IP Device',0,'');
INSERT INTO tab_group(group_id,father_group_id,group_name,reserve1,reserve2) VALUES(3,1,'Default P2P Group',0,'');
INSERT INTO tab_group(group_id,father_group_id,group_name,reserve1,reserve2) VALUES(4,2,'Default IP Group',0,'');

-- One row per setting. Flags "0"/"1", numbers in decimal. The record folder is filled in on the
-- first run; the login password is stored only as a salted hash, empty meaning no password;
-- language 1 is English; no recording plan is in force.
INSERT INTO tab_sys_setting(set_key,set_value,reserve1,reserve2) VALUES('bNeedLogin','0',0,'');
INSERT INTO tab_sys_setting(set_key,set_value,reserve1,reserve2) VALUES('bAutoRunning','0',0,'');
INSERT INTO tab_sys_setting(set_key,set_value,reserve1,reserve2) VALUES('nAutoConnectTime','10',0,'');
INSERT INTO tab_sys_setting(set_key,set_value,reserve1,reserve2) VALUES('bAutoPlay','0',0,'');
INSERT INTO tab_sys_setting(set_key,set_value,reserve1,reserve2) VALUES('sLoginName','admin',0,'');
INSERT INTO tab_sys_setting(set_key,set_value,reserve1,reserve2) VALUES('sLoginPassword','',0,'');
INSERT INTO tab_sys_setting(set_key,set_value,reserve1,reserve2) VALUES('nLanguageType','1',0,'');
INSERT INTO tab_sys_setting(set_key,set_value,reserve1,reserve2) VALUES('PlanRecord_RecordDir','',0,'');
INSERT INTO tab_sys_setting(set_key,set_value,reserve1,reserve2) VALUES('nPlanRecord_RecordFileTimeLength','15',0,'');
INSERT INTO tab_sys_setting(set_key,set_value,reserve1,reserve2) VALUES('bPlanRecord_RecordRewriteWhenLessDisk','1',0,'');
INSERT INTO tab_sys_setting(set_key,set_value,reserve1,reserve2) VALUES('nPlanRecord_RecordRewriteWhenLessDiskValue','1',0,'');
INSERT INTO tab_sys_setting(set_key,set_value,reserve1,reserve2) VALUES('bPlanRecord_RecordStopWhenLessDisk','0',0,'');
INSERT INTO tab_sys_setting(set_key,set_value,reserve1,reserve2) VALUES('nPlanRecord_RecordStopWhenLessDiskValue','1',0,'');
INSERT INTO tab_sys_setting(set_key,set_value,reserve1,reserve2) VALUES('nPlanRecordID','',0,'');
COMMIT;
